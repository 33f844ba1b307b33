/*
 * Walks an operation in the order of its declaration: result, name, parameters, exceptions,
 * between an opening and a closing hook. SignatureTemplate fixes that order with empty steps, and
 * OperationTemplate fills in three of them by following the graph's edges. The overloads that take
 * an Edges walk the same edges with a dispatcher of the caller's choice.
 */
#pragma once

#include "norq/idl2/traversal/elements.hpp"

namespace NORQ::IDL2::Traversal {

using Receives = Follow<SemanticGraph::Receives, &SemanticGraph::Receives::parameter>;
using Raises = Follow<SemanticGraph::Raises, &SemanticGraph::Raises::exception>;

// The steps of anything that is written as an operation, none of which does anything yet.
template <typename T>
class SignatureTemplate : public Node<T> {
 public:
  void traverse(T& node) override {
    pre(node);
    returns(node);
    name(node);
    receives(node);
    raises(node);
    post(node);
  }

  virtual void pre(T&) {}
  virtual void returns(T&) {}
  virtual void name(T&) {}
  virtual void receives(T&) {}
  virtual void receives_pre(T&) {}
  virtual void receives_post(T&) {}
  virtual void raises(T&) {}
  virtual void raises_pre(T&) {}
  virtual void raises_post(T&) {}
  virtual void post(T&) {}
};

template <typename T>
class OperationTemplate : public SignatureTemplate<T> {
  using Self = OperationTemplate;

 public:
  // Goes through the virtual overload, so overriding that one also changes what traverse() does
  // here. The one-argument receives() and raises() do not call their overloads.
  void returns(T& operation) override { returns(operation, this->edge_dispatcher()); }
  // The result is a single edge, so it is dispatched directly, with no hooks around it.
  virtual void returns(T& operation, Edges& edges) { edges.dispatch(operation.returns()); }

  void receives(T& operation) override {
    this->iterate_and_traverse(
        operation.receives(), *this, operation,
        {&Self::receives_pre, &Self::comma, &Self::receives_post, &Self::receives_none});
  }
  virtual void receives(T& operation, Edges& edges) {
    this->iterate_and_traverse(operation.receives(), edges);
  }
  // New at this level, like raises_none() and comma(): a traverser derived from SignatureTemplate
  // alone has no such hook.
  virtual void receives_none(T&) {}

  void raises(T& operation) override {
    this->iterate_and_traverse(
        operation.raises(), *this, operation,
        {&Self::raises_pre, &Self::comma, &Self::raises_post, &Self::raises_none});
  }
  virtual void raises(T& operation, Edges& edges) {
    this->iterate_and_traverse(operation.raises(), edges);
  }
  virtual void raises_none(T&) {}

  // Between parameters and between exceptions alike.
  virtual void comma(T&) {}
};

}  // namespace NORQ::IDL2::Traversal
