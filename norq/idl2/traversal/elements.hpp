#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "norq/idl2/semantic_graph.hpp"
#include "norq/idl2/traversal/dispatcher.hpp"

// A walk is a chain of traversers that alternates between nodes and edges, as the graph does. A
// node traverser hands the edges of its node to the edge traversers it was given, and an edge
// traverser hands the node at the far end to the node traversers it was given:
//
//     Module module;
//     Defines defines(module, struct_emitter);   // Modules and structs are taken, the rest not.
//     module.edge_traverser(defines);            // So modules nest to any depth.
//
// A node traverser splits its node into virtual steps. Hooks (`pre`, `name`, `post`, `comma`,
// `*_pre`, `*_post`, `*_none`) do nothing until an emitter overrides them. A step that follows
// edges has a second form, which sends them to a given dispatcher and calls no hook.
//
// Traversers refer to each other without owning, so those of one walk must live equally long.

namespace NORQ::IDL2::Traversal {

// Where nodes or edges can be sent. Every traverser is one, and stands for itself there.
using Nodes = Dispatcher<SemanticGraph::Node>;
using Edges = Dispatcher<SemanticGraph::Edge>;

// A virtual base, so that an emitter of several node classes has one set of edge traversers.
class NodeDispatcher : public virtual Nodes {
 public:
  void edge_traverser(const std::derived_from<Edges> auto&... traversers) {
    (edges_.add_traversers(traversers), ...);
  }

  Edges& edge_dispatcher() { return edges_; }

 protected:
  template <typename Self, typename T>
  struct ListHooks {
    void (Self::*pre)(T&);
    void (Self::*comma)(T&);
    void (Self::*post)(T&);
    void (Self::*none)(T&);
  };

  static void iterate_and_traverse(const auto& edges, Edges& dispatcher) {
    for (SemanticGraph::Edge* edge : edges) {
      dispatcher.dispatch(*edge);
    }
  }

  // Walks a list of `node` with the hooks of `self` around and between its edges.
  template <typename Self, typename T>
  void iterate_and_traverse(const auto& edges, Self& self, T& node, ListHooks<Self, T> hooks) {
    auto before_edge = hooks.pre;
    for (SemanticGraph::Edge* edge : edges) {
      (self.*std::exchange(before_edge, hooks.comma))(node);
      edges_.dispatch(*edge);
    }
    (self.*(edges.empty() ? hooks.none : hooks.post))(node);
  }

 private:
  Edges edges_;
};

class EdgeDispatcher : public virtual Edges {
 public:
  void node_traverser(const std::derived_from<Nodes> auto&... traversers) {
    (nodes_.add_traversers(traversers), ...);
  }

  Nodes& node_dispatcher() { return nodes_; }

 private:
  Nodes nodes_;
};

// The traverser of the node class `X`.
template <typename X>
class Node : public Traverser<SemanticGraph::Node>, public virtual NodeDispatcher {
 public:
  Node() { add_traverser(X::static_type_info(), *this); }

  void traverse(SemanticGraph::Node& node) final { traverse(dynamic_cast<X&>(node)); }
  virtual void traverse(X& node) = 0;
};

// The traverser of the edge class `X`.
template <typename X>
class Edge : public Traverser<SemanticGraph::Edge>, public virtual EdgeDispatcher {
 public:
  Edge() { add_traverser(X::static_type_info(), *this); }

  void traverse(SemanticGraph::Edge& edge) final { traverse(dynamic_cast<X&>(edge)); }
  virtual void traverse(X& edge) = 0;
};

// Hands the node that `far_end` finds on an `X` to its node traversers.
template <typename X, auto far_end>
class Follow : public Edge<X> {
 public:
  explicit Follow(const std::derived_from<Nodes> auto&... traversers) {
    this->node_traverser(traversers...);
  }

  void traverse(X& edge) override { this->node_dispatcher().dispatch((edge.*far_end)()); }
};

// Calls a function with each `X`, for the end of a chain that is too small to deserve a class.
template <typename X>
class Callback final : public Node<X> {
 public:
  explicit Callback(std::function<void(X&)> function) : function_(std::move(function)) {}

  void traverse(X& node) override { function_(node); }

 private:
  std::function<void(X&)> function_;
};

}  // namespace NORQ::IDL2::Traversal
