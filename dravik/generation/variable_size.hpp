#pragma once

#include "dravik/generation/graph.hpp"

namespace DRAVIK {

// The C++ mapping returns a struct or a union by pointer when its size is variable, and by value
// when it is not.
class VariableSizeMarker {
 public:
  // Stores a bool under VARIABLE_SIZE_CONTEXT_KEY in every struct and union that is defined.
  static void mark(SemanticGraph::TranslationUnit& unit);
};

}  // namespace DRAVIK
