#pragma once

#include "norq/idl2/traversal/elements.hpp"

namespace NORQ::IDL2::Traversal {

// Forward declarations and typedefs have no traverser, and a node that is defined again holds all
// that it has at its first definition. So a walk meets each node once, where it is first defined.
class Defines : public Follow<SemanticGraph::Defines, &SemanticGraph::Names::named> {
 public:
  using Follow::Follow;

  void traverse(SemanticGraph::Defines& edge) override {
    if (edge.named().definition() == &edge) {
      Follow::traverse(edge);
    }
  }
};

using Nameable = Node<SemanticGraph::Nameable>;

template <typename T>
class ScopeTemplate : public Node<T> {
 public:
  void traverse(T& scope) override { names(scope); }

  virtual void names(T& scope) {
    names_pre(scope);
    names(scope, this->edge_dispatcher());
    names_post(scope);
  }
  virtual void names(T& scope, Edges& edges) { this->iterate_and_traverse(scope.names(), edges); }
  virtual void names_pre(T&) {}
  virtual void names_post(T&) {}
};

// A scope that is declared with a name and a body.
template <typename T>
class NamedScopeTemplate : public ScopeTemplate<T> {
 public:
  void traverse(T& scope) override {
    pre(scope);
    name(scope);
    this->names(scope);
    post(scope);
  }

  virtual void pre(T&) {}
  virtual void name(T&) {}
  virtual void post(T&) {}
};

using Module = NamedScopeTemplate<SemanticGraph::Module>;

}  // namespace NORQ::IDL2::Traversal
