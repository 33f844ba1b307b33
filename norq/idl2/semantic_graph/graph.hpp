#pragma once

#include <deque>
#include <memory>
#include <utility>

namespace NORQ::IDL2::SemanticGraph {

// Creates nodes and edges and owns them. Nothing leaves a graph before the graph is destroyed.
template <typename N, typename E>
class Graph {
 public:
  template <typename T, typename... Arguments>
  T& new_node(Arguments&&... arguments) {
    return create<T>(nodes_, std::forward<Arguments>(arguments)...);
  }

  // The static types of `left` and `right` choose how each of them records the edge.
  template <typename T, typename Left, typename Right, typename... Arguments>
  T& new_edge(Left& left, Right& right, Arguments&&... arguments) {
    T& edge = create<T>(edges_, std::forward<Arguments>(arguments)...);
    edge.set_left_node(left);
    edge.set_right_node(right);
    left.add_edge_left(edge);
    right.add_edge_right(edge);
    return edge;
  }

 private:
  template <typename T, typename... Arguments>
  static T& create(auto& owner, Arguments&&... arguments) {
    auto element = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& result = *element;
    owner.push_back(std::move(element));
    return result;
  }

  std::deque<std::unique_ptr<N>> nodes_;
  std::deque<std::unique_ptr<E>> edges_;
};

}  // namespace NORQ::IDL2::SemanticGraph
