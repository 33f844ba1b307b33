#pragma once

#include "norq/idl2/semantic_graph/scope.hpp"
#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

// The graph records neither the bases, the supported interfaces nor the state of a value type.
class ValueType : public Introspected<ValueType, Type, Scope> {
 public:
  bool complete() const override { return true; }
};

class AbstractValueType : public Introspected<AbstractValueType, ValueType> {};
class ConcreteValueType : public Introspected<ConcreteValueType, ValueType> {};

}  // namespace NORQ::IDL2::SemanticGraph
