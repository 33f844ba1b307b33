#pragma once

#include "norq/cidl/traversal/elements.hpp"

namespace NORQ::CIDL::Traversal {

using Implements = Follow<SemanticGraph::Implements, &SemanticGraph::Implements::implementee>;

template <typename T>
class ExecutorTemplate : public Node<T> {
 public:
  void traverse(T& executor) override {
    pre(executor);
    name(executor);
    implements(executor);
    post(executor);
  }

  virtual void pre(T&) {}
  virtual void name(T&) {}
  virtual void implements(T& executor) {
    implements_pre(executor);
    implements(executor, this->edge_dispatcher());
    implements_post(executor);
  }
  virtual void implements(T& executor, Edges& edges) { edges.dispatch(executor.implements()); }
  virtual void implements_pre(T&) {}
  virtual void implements_post(T&) {}
  virtual void post(T&) {}
};

using ComponentExecutor = ExecutorTemplate<SemanticGraph::ComponentExecutor>;

class HomeExecutor : public ExecutorTemplate<SemanticGraph::HomeExecutor> {
  using T = SemanticGraph::HomeExecutor;

 public:
  void traverse(T& executor) override {
    pre(executor);
    name(executor);
    implements(executor);
    manages(executor);
    post(executor);
  }

  virtual void manages(T& executor) {
    manages_pre(executor);
    manages(executor, edge_dispatcher());
    manages_post(executor);
  }
  virtual void manages(T& executor, Edges& edges) { edges.dispatch(executor.manages()); }
  virtual void manages_pre(T&) {}
  virtual void manages_post(T&) {}
};

}  // namespace NORQ::CIDL::Traversal
