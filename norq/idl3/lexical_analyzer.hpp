/*
 * Adds to the IDL2 scanner the words that component, home and event type declarations need as
 * keywords; the kw_ members of the parser expect the same spellings.
 */
#pragma once

#include "norq/idl2/lexical_analyzer.hpp"

namespace NORQ::IDL3 {

class LexicalAnalyzer : public IDL2::LexicalAnalyzer {
 public:
  explicit LexicalAnalyzer(Input& input) : IDL2::LexicalAnalyzer(input) {
    add_keywords({"component", "consumes", "emits", "eventtype", "finder", "home", "manages",
                  "provides", "publishes", "uses"});
  }
};

}  // namespace NORQ::IDL3
