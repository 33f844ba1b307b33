/*
 * Adds links between types while refusing cycles. `link` first searches for a path that the new
 * link would close, then records the pair and raises the depths above it. A repeated link succeeds
 * without a second entry.
 */
#include "norq/idl2/semantic_action/impl/hierarchy.hpp"

#include <unordered_set>

namespace NORQ::IDL2::SemanticAction::Impl {

bool Hierarchy::link(const SemanticGraph::Scope& dependent,
                     const SemanticGraph::Scope& dependency) {
  // The second insertion may rehash the map, but references to its elements stay valid; the
  // pointers in `dependents` rely on this too.
  Vertex& upper = vertices_[&dependent];
  Vertex& lower = vertices_[&dependency];
  if (depends_on(lower, upper)) {
    return false;
  }
  if (links_.emplace(&dependent, &dependency).second) {
    lower.dependents.push_back(&upper);
    deepen(upper, lower.depth + 1);
  }
  return true;
}

// Searches from the dependency upwards: a type in its first definition has no dependents yet.
bool Hierarchy::depends_on(const Vertex& dependent, const Vertex& dependency) {
  std::vector<const Vertex*> pending{&dependency};
  std::unordered_set<const Vertex*> seen;
  while (!pending.empty()) {
    const Vertex* vertex = pending.back();
    pending.pop_back();
    if (vertex == &dependent) {
      return true;
    }
    // Depth grows along every link, so the sought vertex cannot lie above one that is at least as
    // deep. If B (depth 1) depends on C (depth 0), linking C to B searches from C, reaches B and
    // is refused.
    if (vertex->depth < dependent.depth && seen.insert(vertex).second) {
      pending.insert(pending.end(), vertex->dependents.begin(), vertex->dependents.end());
    }
  }
  return false;
}

void Hierarchy::deepen(Vertex& vertex, unsigned depth) const {
  // If A depends on B and B then gains its first dependency, B rises from 0 to 1 and A from 1 to
  // 2. The recursion ends because cycles are refused beforehand.
  if (depth > vertex.depth) {
    enforce(limit_, depth);
    vertex.depth = depth;
    for (Vertex* dependent : vertex.dependents) {
      deepen(*dependent, depth + 1);
    }
  }
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
