#pragma once

#include <unordered_set>

#include "dravik/generation/graph.hpp"

namespace DRAVIK::ExecutorMapping {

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
// and leave out whatever has a mapping declared beside it already.

// Every composition, with what its executors implement. Throws GenerationError if two executors
// need one name.
Context collect_for_compositions(SemanticGraph::TranslationUnit& unit);

// Every home, component and interface of the principal source, and no composition.
Context collect_all(SemanticGraph::TranslationUnit& unit);

}  // namespace DRAVIK::ExecutorMapping
