#pragma once

#include "norq/idl3/lexical_analyzer.hpp"

namespace NORQ::CIDL {

// For the principal source alone: in included sources these words are ordinary names.
class LexicalAnalyzer : public IDL3::LexicalAnalyzer {
 public:
  explicit LexicalAnalyzer(Input& input) : IDL3::LexicalAnalyzer(input) {
    add_keywords(
        {"composition", "entity", "executor", "implements", "process", "service", "session"});
  }
};

}  // namespace NORQ::CIDL
