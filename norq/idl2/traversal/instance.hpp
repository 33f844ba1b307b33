#pragma once

#include "norq/idl2/traversal/elements.hpp"

namespace NORQ::IDL2::Traversal {

// Also leads from an operation to its result type.
using Belongs = Follow<SemanticGraph::Belongs, &SemanticGraph::Belongs::type>;

// A type and then a name, in the order of a declaration.
template <typename T>
class InstanceTemplate : public Node<T> {
 public:
  void traverse(T& instance) override {
    pre(instance);
    belongs(instance);
    name(instance);
    post(instance);
  }

  virtual void pre(T&) {}
  virtual void belongs(T& instance) { belongs(instance, this->edge_dispatcher()); }
  virtual void belongs(T& instance, Edges& edges) { edges.dispatch(*instance.belongs()); }
  virtual void name(T&) {}
  virtual void post(T&) {}
};

using Member = InstanceTemplate<SemanticGraph::Member>;

// A read-write attribute goes to a ReadAttribute traverser only when it has none of its own.
using ReadAttribute = InstanceTemplate<SemanticGraph::ReadAttribute>;
using ReadWriteAttribute = InstanceTemplate<SemanticGraph::ReadWriteAttribute>;

template <typename T>
using ParameterTemplate = InstanceTemplate<T>;

}  // namespace NORQ::IDL2::Traversal
