#pragma once

#include "norq/idl2/traversal/scope.hpp"

namespace NORQ::IDL2::Traversal {

// Takes every type that has no traverser of a nearer class beside it. A fundamental type is
// traversed by Node<SemanticGraph::Long> and the like.
using Type = Node<SemanticGraph::Type>;

using Enum = Node<SemanticGraph::Enum>;
using Struct = NamedScopeTemplate<SemanticGraph::Struct>;
using Union = NamedScopeTemplate<SemanticGraph::Union>;

class UnboundedSequence : public Node<SemanticGraph::UnboundedSequence> {
  using T = SemanticGraph::UnboundedSequence;

 public:
  void traverse(T& sequence) override {
    pre(sequence);
    specialized(sequence);
    name(sequence);
    post(sequence);
  }

  virtual void pre(T&) {}
  virtual void specialized(T& sequence) { specialized(sequence, edge_dispatcher()); }
  virtual void specialized(T& sequence, Edges& edges) { edges.dispatch(*sequence.specialized()); }
  virtual void name(T&) {}
  virtual void post(T&) {}
};

}  // namespace NORQ::IDL2::Traversal
