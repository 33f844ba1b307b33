#pragma once

#include "norq/idl2/traversal/elements.hpp"

namespace NORQ::IDL2::Traversal {

// Forward declarations and typedefs have no traverser, so a node is met where it is defined.
using Defines = Follow<SemanticGraph::Defines, &SemanticGraph::Names::named>;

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
