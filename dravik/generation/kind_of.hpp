#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "dravik/generation/graph.hpp"

namespace DRAVIK {

// What a node is, asked of the graph once for each class of node, for a walk that asks it of every
// node: a cast through the virtual bases costs a thousand instructions. The answers are kept by the
// class's address in slots that are probed in turn, of which there are more than the graph has
// classes.
template <typename Answer>
class Classification {
 public:
  explicit Classification(Answer (*test)(const SemanticGraph::Nameable&)) : test_(test) {}

  Answer operator()(const SemanticGraph::Nameable& node) {
    const Utility::Introspection::TypeInfo* type = &node.type_info();
    const auto address = reinterpret_cast<std::uintptr_t>(type);
    std::size_t slot = (address * 0x9e3779b97f4a7c15u) >> (64 - SLOT_BITS);
    for (std::size_t probes = 0; probes < known_.size(); ++probes) {
      Known& known = known_[slot];
      if (known.type == type) {
        return known.answer;
      }
      if (known.type == nullptr) {
        known = {type, test_(node)};
        return known.answer;
      }
      slot = (slot + 1) % known_.size();
    }
    return test_(node);
  }

 private:
  struct Known {
    const Utility::Introspection::TypeInfo* type = nullptr;
    Answer answer{};
  };
  static constexpr unsigned SLOT_BITS = 8;

  Answer (*test_)(const SemanticGraph::Nameable&);
  std::array<Known, std::size_t{1} << SLOT_BITS> known_{};
};

// Whether a node is of some kind.
using KindOf = Classification<bool>;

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
