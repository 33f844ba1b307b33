#pragma once

#include "norq/idl3/traversal/elements.hpp"

// Three ways to look at a port. `T` is one of the five port classes.

namespace NORQ::IDL3::Traversal {

// As nothing but the way to its type.
template <typename T>
class PortTemplate : public Node<T> {
 public:
  void traverse(T& port) override { this->edge_dispatcher().dispatch(*port.belongs()); }
};

// As a declaration with a type and a name.
template <typename T>
using PortDataTemplate = InstanceTemplate<T>;

// As an operation that is derived from it.
template <typename T>
class PortAccessorTemplate : public SignatureTemplate<T> {
 public:
  using SignatureTemplate<T>::returns;
  virtual void returns(T& port, Edges& edges) { edges.dispatch(*port.belongs()); }

  void receives(T& port) override {
    this->receives_pre(port);
    this->receives_post(port);
  }
  virtual void receives(T& port, Edges& edges) { edges.dispatch(*port.belongs()); }

  void raises(T& port) override {
    this->raises_pre(port);
    this->raises_post(port);
  }
  virtual void raises(T&, Edges&) {}
};

// The type of the port is the operation's result.
template <typename T>
class PortGetTemplate : public PortAccessorTemplate<T> {
 public:
  void returns(T& port) override {
    PortAccessorTemplate<T>::returns(port, this->edge_dispatcher());
  }
};

// The type of the port is that of the operation's one parameter.
template <typename T>
class PortSetTemplate : public PortAccessorTemplate<T> {
 public:
  void receives(T& port) override {
    this->receives_pre(port);
    PortAccessorTemplate<T>::receives(port, this->edge_dispatcher());
    this->receives_post(port);
  }
};

}  // namespace NORQ::IDL3::Traversal
