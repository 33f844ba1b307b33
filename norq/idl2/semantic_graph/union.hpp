#pragma once

#include "norq/idl2/semantic_graph/struct.hpp"

namespace NORQ::IDL2::SemanticGraph {

class UnionMember : public Introspected<UnionMember, Member> {};

class Union : public Introspected<Union, TypeTemplateSpecialization, Scope> {
 public:
  bool complete() const override { return defined(); }

  using Scope::add_edge_left;
  using TypeTemplateSpecialization::add_edge_left;
};

// The classes for case labels. The front end discards labels, so no graph holds any.
class Selects : public Introspected<Selects, Edge> {};
class Selector : public Introspected<Selector, Node> {};
class DefaultSelector : public Introspected<DefaultSelector, Selector> {};
class ValueSelector : public Introspected<ValueSelector, Selector, Instance> {};

}  // namespace NORQ::IDL2::SemanticGraph
