#pragma once

#include "norq/idl3/semantic_graph/component.hpp"

namespace NORQ::IDL3::SemanticGraph {

// From a home to its component, and from a home executor to its component executor.
class Manages : public Introspected<Manages, Edge>, public Ends<Type, Type> {
 public:
  Type& managee() const { return right(); }
};

class Home : public Introspected<Home, Type, Scope>, public Derivation {
 public:
  bool complete() const override { return true; }

  // Null only where the source had an error, so never for a generator.
  Manages* manages() const { return manages_; }

  using Derivation::add_edge_left;
  using Scope::add_edge_left;
  void add_edge_left(Manages& edge) { manages_ = &edge; }

 private:
  Manages* manages_ = nullptr;
};

// Both return the component that their home manages.
class HomeFactory : public Introspected<HomeFactory, TwoWayOperation> {};
class HomeFinder : public Introspected<HomeFinder, TwoWayOperation> {};

}  // namespace NORQ::IDL3::SemanticGraph
