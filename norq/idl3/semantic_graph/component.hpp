#pragma once

#include <vector>

#include "norq/idl3/semantic_graph/elements.hpp"

namespace NORQ::IDL3::SemanticGraph {

// What components and homes have in common: at most one base, and supported interfaces.
class Derivation {
 public:
  // Null without a base.
  Inherits* inherits() const { return inherits_; }
  const std::vector<Supports*>& supports() const { return supports_; }

  void add_edge_left(Inherits& edge) { inherits_ = &edge; }
  void add_edge_left(Supports& edge) { supports_.push_back(&edge); }

 private:
  Inherits* inherits_ = nullptr;
  std::vector<Supports*> supports_;
};

// The scope of its ports and attributes.
class Component : public Introspected<Component, Type, Scope>, public Derivation {
 public:
  bool complete() const override { return true; }

  using Derivation::add_edge_left;
  using Scope::add_edge_left;
};

}  // namespace NORQ::IDL3::SemanticGraph
