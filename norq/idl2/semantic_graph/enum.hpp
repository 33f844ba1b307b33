#pragma once

#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

// An enum is no scope. Its enumerators are the first of its instances.
class Enum : public Introspected<Enum, Type> {
 public:
  bool complete() const override { return true; }
};

// Nothing can refer to an enumerator, so none is given a name.
class Enumerator : public Introspected<Enumerator, Nameable, Instance> {};

}  // namespace NORQ::IDL2::SemanticGraph
