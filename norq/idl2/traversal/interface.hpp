#pragma once

#include <span>
#include <vector>

#include "norq/idl2/traversal/scope.hpp"

namespace NORQ::IDL2::Traversal {

using Inherits = Follow<SemanticGraph::Inherits, &SemanticGraph::IsA::object>;
using Supports = Follow<SemanticGraph::Supports, &SemanticGraph::IsA::object>;

// A scope with bases. Where the graph records none, as for value types, the step does nothing and
// calls no hook.
template <typename T>
class InterfaceTemplate : public NamedScopeTemplate<T> {
 public:
  void traverse(T& node) override {
    this->pre(node);
    this->name(node);
    inherits(node);
    this->names(node);
    this->post(node);
  }

  virtual void inherits(T& node) {
    with_bases(node, [&](auto bases) {
      using Self = InterfaceTemplate;
      this->iterate_and_traverse(
          bases, *this, node,
          {&Self::inherits_pre, &Self::comma, &Self::inherits_post, &Self::inherits_none});
    });
  }
  virtual void inherits(T& node, Edges& edges) {
    with_bases(node, [&](auto bases) { this->iterate_and_traverse(bases, edges); });
  }
  virtual void inherits_pre(T&) {}
  virtual void inherits_post(T&) {}
  virtual void inherits_none(T&) {}
  virtual void comma(T&) {}

 private:
  // An interface has a list of bases; a component or a home has one base, or a null pointer.
  static void with_bases(T& node, auto walk) {
    if constexpr (requires { node.inherits().size(); }) {
      walk(std::span(node.inherits()));
    } else if constexpr (requires { node.inherits(); }) {
      auto* base = node.inherits();
      walk(std::span(&base, base ? 1 : 0));
    }
  }
};

// A scope with bases and supported interfaces, of which the same holds.
template <typename T>
class SupporterTemplate : public InterfaceTemplate<T> {
 public:
  void traverse(T& node) override {
    this->pre(node);
    this->name(node);
    this->inherits(node);
    supports(node);
    this->names(node);
    this->post(node);
  }

  virtual void supports(T& node) {
    if constexpr (requires { node.supports(); }) {
      using Self = SupporterTemplate;
      this->iterate_and_traverse(
          node.supports(), *this, node,
          {&Self::supports_pre, &Self::comma, &Self::supports_post, &Self::supports_none});
    }
  }
  virtual void supports(T& node, Edges& edges) {
    if constexpr (requires { node.supports(); }) {
      this->iterate_and_traverse(node.supports(), edges);
    }
  }
  virtual void supports_pre(T&) {}
  virtual void supports_post(T&) {}
  virtual void supports_none(T&) {}
};

template <typename T>
using ValueTypeTemplate = SupporterTemplate<T>;

}  // namespace NORQ::IDL2::Traversal
