#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "dravik/generation/graph.hpp"

namespace DRAVIK::ExecutorMapping {

// The scoped name of one of the executor interfaces of a home, a component or an interface: "CCM_",
// its name and `suffix`, beside the node.
inline std::string executor_interface_name(const SemanticGraph::Nameable& node,
                                           std::string_view suffix = "") {
  return node.enclosing_scope()->scoped_name().str() + "::CCM_" + node.name().str() +
         std::string(suffix);
}

// The compositions, homes, components and interfaces that the mapping is written for.
class Context {
 public:
  // True when the node is new.
  bool add(const SemanticGraph::Nameable& node) { return nodes_.insert(&node).second; }
  bool contains(const SemanticGraph::Nameable& node) const { return nodes_.contains(&node); }

 private:
  std::unordered_set<const SemanticGraph::Nameable*> nodes_;
};

// Both collections take a home or a component together with its bases and its facets' interfaces,
// and leave out whatever has a mapping declared beside it already (a composition is none: it is
// mapped to a module). Both throw GenerationError if two declarations of the source would be
// mapped to one name.

// Every composition, with what its executors implement.
Context collect_for_compositions(SemanticGraph::TranslationUnit& unit);

// Every home, component and interface of the principal source, and no composition.
Context collect_all(SemanticGraph::TranslationUnit& unit);

}  // namespace DRAVIK::ExecutorMapping
