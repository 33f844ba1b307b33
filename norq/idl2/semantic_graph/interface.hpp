/*
 * Models interfaces and the edges that lead from a type to its bases. IsA keeps the two ends, and
 * its derived edges name them again for their own relation. An interface stores the Inherits edges
 * of which it is the left end, in the order they are made.
 */
#pragma once

#include <vector>

#include "norq/idl2/semantic_graph/scope.hpp"
#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

// The generators follow these edges. What makes the names of a base visible is the Extends edge
// beside each of them.
class IsA : public Introspected<IsA, Edge>, public Ends<Type, Type> {
 public:
  Type& subject() const { return left(); }
  Type& object() const { return right(); }
};

class Inherits : public Introspected<Inherits, IsA> {
 public:
  Type& inheritor() const { return subject(); }
  Type& inheritee() const { return object(); }
};

class Supports : public Introspected<Supports, IsA> {
 public:
  Type& supporter() const { return subject(); }
  Type& supportee() const { return object(); }
};

class Interface : public Introspected<Interface, Type, Scope> {
 public:
  // Holds even while the interface is only forward declared.
  bool complete() const override { return true; }

  const std::vector<Inherits*>& inherits() const { return inherits_; }

  using Scope::add_edge_left;
  // Declared here, this overload would hide those of Scope without the using declaration above.
  void add_edge_left(Inherits& edge) { inherits_.push_back(&edge); }

 private:
  // Not owned: the graph that made the edges keeps them alive.
  std::vector<Inherits*> inherits_;
};

class AbstractInterface : public Introspected<AbstractInterface, Interface> {};
class LocalInterface : public Introspected<LocalInterface, Interface> {};
class UnconstrainedInterface : public Introspected<UnconstrainedInterface, Interface> {};

}  // namespace NORQ::IDL2::SemanticGraph
