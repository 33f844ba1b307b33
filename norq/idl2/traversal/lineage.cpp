/*
 * Sorts a class and its bases by depth and marks, for each of them, which entries of the list are
 * its own bases. lineage() computes this at the first request for a class and keeps it in a static
 * table.
 */
#include "norq/idl2/traversal/lineage.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace NORQ::IDL2::Traversal {
namespace {

using Levels = std::map<const TypeInfo*, unsigned>;

// The level of a class is the length of the longest path that leads to it.
void compute_levels(const TypeInfo& type, unsigned level, Levels& levels) {
  // A new entry starts at 0. With D : B, C and C : B, class B is reached at levels 1 and 2 and
  // keeps 2, which puts it after C.
  levels[&type] = std::max(levels[&type], level);
  for (const auto& base : type.bases()) {
    compute_levels(base.type_info(), level + 1, levels);
  }
}

void flatten_tree(const TypeInfo& type, std::set<const TypeInfo*>& bases) {
  for (const auto& base : type.bases()) {
    bases.insert(&base.type_info());
    flatten_tree(base.type_info(), bases);
  }
}

std::vector<Ancestor> compute_lineage(const TypeInfo& type) {
  Levels levels;
  compute_levels(type, 0, levels);

  std::vector<Ancestor> ancestors;
  for (const auto& entry : levels) {
    ancestors.push_back({entry.first, {}});
  }
  // Type ids order the classes of equal level, which the map holds by address.
  std::ranges::sort(ancestors, {}, [&](const Ancestor& ancestor) {
    return std::pair(levels[ancestor.type], ancestor.type->type_id());
  });

  for (Ancestor& ancestor : ancestors) {
    std::set<const TypeInfo*> bases;
    flatten_tree(*ancestor.type, bases);
    for (std::size_t position = 0; position < ancestors.size(); ++position) {
      // bitset::set() throws std::out_of_range from position 64 on.
      ancestor.bases.set(position, bases.contains(ancestors[position].type));
    }
  }
  return ancestors;
}

}  // namespace

const std::vector<Ancestor>& lineage(const TypeInfo& type) {
  static std::unordered_map<const TypeInfo*, std::vector<Ancestor>> known;
  // A finished list holds at least the class itself, so an empty one has yet to be computed.
  std::vector<Ancestor>& ancestors = known[&type];
  if (ancestors.empty()) {
    ancestors = compute_lineage(type);
  }
  return ancestors;
}

}  // namespace NORQ::IDL2::Traversal
