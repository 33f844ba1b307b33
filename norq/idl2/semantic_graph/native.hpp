/*
 * A type that counts as complete from the start, even without a definition.
 */
#pragma once

#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Native : public Introspected<Native, Type> {
 public:
  bool complete() const override { return true; }
};

}  // namespace NORQ::IDL2::SemanticGraph
