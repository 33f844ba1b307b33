#pragma once

#include <memory>

#include "norq/compiler_elements/context.hpp"
#include "utility/introspection.hpp"

namespace NORQ::IDL2::SemanticGraph {

using Utility::Introspection::Introspected;

// A place for what later passes compute about a node or an edge. Few ever use theirs, so it is
// made on demand.
class Annotated {
 public:
  CompilerElements::Context& context() {
    if (!context_) {
      context_ = std::make_unique<CompilerElements::Context>();
    }
    return *context_;
  }

 private:
  std::unique_ptr<CompilerElements::Context> context_;
};

class Edge : public Introspected<Edge>, public Annotated {};

// A node accepts an edge by an overload of `add_edge_left` or `add_edge_right` for the edge's
// class. Most edges can be followed from left to right only, so by default a right end keeps
// nothing.
class Node : public Introspected<Node>, public Annotated {
 public:
  void add_edge_right(Edge&) {}
};

// The two ends of an edge. Graph::new_edge sets both before anything else sees the edge.
template <typename Left, typename Right>
class Ends {
 public:
  void set_left_node(Left& node) { left_ = &node; }
  void set_right_node(Right& node) { right_ = &node; }

 protected:
  Left& left() const { return *left_; }
  Right& right() const { return *right_; }

 private:
  Left* left_ = nullptr;
  Right* right_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticGraph
