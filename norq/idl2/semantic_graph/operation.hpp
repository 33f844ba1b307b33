/*
 * Models an operation as both a declaration in a scope and an instance whose type is its result.
 * Edges lead from it to its parameters and to the exceptions it raises, and the overloads of
 * `add_edge_left` sort them by class. Each list keeps the order in which its edges were added.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "norq/idl2/semantic_graph/struct.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Operation;

// A parameter is in no scope, so it keeps its name itself.
class Parameter : public Introspected<Parameter, Instance> {
 public:
  explicit Parameter(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// The direction of a parameter lies in its class alone. A traverser registered for Parameter takes
// all three directions, except where one has a traverser of its own.
class InParameter : public Introspected<InParameter, Parameter> {
 public:
  explicit InParameter(std::string name) : Parameter(std::move(name)) {}
};

class OutParameter : public Introspected<OutParameter, Parameter> {
 public:
  explicit OutParameter(std::string name) : Parameter(std::move(name)) {}
};

class InOutParameter : public Introspected<InOutParameter, Parameter> {
 public:
  explicit InOutParameter(std::string name) : Parameter(std::move(name)) {}
};

// The type of an operation is that of its result, which may be void.
class Returns : public Introspected<Returns, Belongs> {};

class Receives : public Introspected<Receives, Edge>, public Ends<Operation, Parameter> {
 public:
  Parameter& parameter() const { return right(); }
};

class Raises : public Introspected<Raises, Edge>, public Ends<Operation, Exception> {
 public:
  Exception& exception() const { return right(); }
};

class Operation : public Introspected<Operation, Nameable, Instance> {
 public:
  // Needs the result edge to be in place, since `belongs()` is null until then.
  Returns& returns() const { return dynamic_cast<Returns&>(*belongs()); }
  const std::vector<Receives*>& receives() const { return receives_; }
  const std::vector<Raises*>& raises() const { return raises_; }

  const Operation* as_operation() const final { return this; }

  // The overloads here hide the inherited ones, so the result edge is passed on to Instance by
  // hand. A plain Belongs is not accepted, which keeps the cast in `returns()` valid.
  void add_edge_left(Returns& edge) { Instance::add_edge_left(edge); }
  void add_edge_left(Receives& edge) { receives_.push_back(&edge); }
  void add_edge_left(Raises& edge) { raises_.push_back(&edge); }

 private:
  std::vector<Receives*> receives_;
  std::vector<Raises*> raises_;
};

class OneWayOperation : public Introspected<OneWayOperation, Operation> {};
class TwoWayOperation : public Introspected<TwoWayOperation, Operation> {};

}  // namespace NORQ::IDL2::SemanticGraph
