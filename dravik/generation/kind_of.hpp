#pragma once

#include <unordered_map>

#include "dravik/generation/graph.hpp"

namespace DRAVIK {

// Whether a node is of some kind, asked of the graph once for each class of node, for a walk that
// asks it of every node: a cast through the virtual bases costs a thousand instructions.
class KindOf {
 public:
  explicit KindOf(bool (*test)(const SemanticGraph::Nameable&)) : test_(test) {}

  bool operator()(const SemanticGraph::Nameable& node) {
    const auto [known, is_new] = known_.try_emplace(&node.type_info(), false);
    if (is_new) {
      known->second = test_(node);
    }
    return known->second;
  }

 private:
  bool (*test_)(const SemanticGraph::Nameable&);
  std::unordered_map<const Utility::Introspection::TypeInfo*, bool> known_;
};

// Whether `node` is of one of the classes `Kinds`, asked of the node itself.
template <typename... Kinds>
bool is_any_of(const SemanticGraph::Nameable& node) {
  return ((dynamic_cast<const Kinds*>(&node) != nullptr) || ...);
}

// For nodes of any of the classes `Kinds`.
template <typename... Kinds>
KindOf kind_of() {
  return KindOf(&is_any_of<Kinds...>);
}

}  // namespace DRAVIK
