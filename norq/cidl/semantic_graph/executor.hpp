#pragma once

#include "norq/cidl/semantic_graph/elements.hpp"

namespace NORQ::CIDL::SemanticGraph {

// From an executor to its home or component.
class Implements : public Introspected<Implements, Edge>, public Ends<Type, Type> {
 public:
  Type& implementee() const { return right(); }
};

// An executor is defined in its composition only once it has all of its edges.
class Executor : public Introspected<Executor, Type> {
 public:
  bool complete() const override { return true; }

  Implements& implements() const { return *implements_; }

  void add_edge_left(Implements& edge) { implements_ = &edge; }

 private:
  Implements* implements_ = nullptr;
};

class ComponentExecutor : public Introspected<ComponentExecutor, Executor> {};

class HomeExecutor : public Introspected<HomeExecutor, Executor> {
 public:
  Manages& manages() const { return *manages_; }

  using Executor::add_edge_left;
  void add_edge_left(Manages& edge) { manages_ = &edge; }

 private:
  Manages* manages_ = nullptr;
};

}  // namespace NORQ::CIDL::SemanticGraph
