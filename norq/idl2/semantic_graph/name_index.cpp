/*
 * Stores what each scope declares and answers lookups, turning to the bases where a scope itself
 * has no match. enter files a naming edge and gives a newly named scope its index, while extend
 * links a base. lookup takes a name one component at a time: search collects the entries for a
 * component, and members turns them into the indexes where the next is sought.
 */
#include "norq/idl2/semantic_graph/name_index.hpp"

#include <algorithm>
#include <utility>

#include "norq/idl2/semantic_graph/scope.hpp"

namespace NORQ::IDL2::SemanticGraph {

void NameIndex::enter(Names& edge) {
  Nameable& node = edge.named();
  auto& [declarations, members] = entries_[edge.name().str()];

  // The node must not have recorded this edge yet, or a first naming would pass for a repeat and a
  // scope would get no index.
  const bool is_new = node.named().empty();
  const auto names_node = [&](const Names* other) { return &other->named() == &node; };
  if (!is_new && std::ranges::any_of(declarations, names_node)) {
    return;
  }

  if (Scope* scope = is_new ? node.as_scope() : nullptr) {
    if (!members) {
      members = &nest();
      members->name_is_contested_ = !declarations.empty();
    }
    scope->index(*members);
  } else if (members) {
    members->name_is_contested_ = true;
  }
  declarations.push_back(&edge);
  // extend copies only the names present at that time, so later ones are added here, or lookup
  // would not search the bases for them.
  if (is_base_) {
    inherited_->insert(edge.name().str());
  }
}

void NameIndex::extend(NameIndex& base) {
  bases_.push_back(&base);
  if (!std::exchange(base.is_base_, true)) {
    for (const auto& entry : base.entries_) {
      inherited_->insert(entry.first);
    }
  }
}

std::span<Names* const> NameIndex::find(const SimpleName& name) const {
  const Entry* found = entry(name);
  return found ? found->declarations : std::span<Names* const>();
}

Declarations NameIndex::lookup(std::span<const SimpleName> name) const {
  // The set covers the bases of the whole unit, so a hit may still find nothing here, but a miss
  // rules the search out.
  if (!entry(name.front()) && (bases_.empty() || !inherited_->contains(name.front().str()))) {
    return {};  // The usual answer on the way out to the scope that declares the name.
  }

  std::vector<const Entry*> entries = search({this}, name.front());
  for (const SimpleName& component : name.subspan(1)) {
    entries = search(members(entries), component);
  }
  if (entries.size() == 1) {
    return entries.front()->declarations;
  }

  // Typedefs in several bases may all name one type.
  Declarations result;
  // If two bases each have a typedef T for one struct, only the first edge is kept and T denotes
  // one node.
  std::unordered_set<const Nameable*> seen;
  for (const Entry* found : entries) {
    std::ranges::copy_if(found->declarations, std::back_inserter(result),
                         [&](const Names* edge) { return seen.insert(&edge->named()).second; });
  }
  return result;
}

const NameIndex::Entry* NameIndex::entry(const SimpleName& name) const {
  const auto found = entries_.find(name.str());
  return found == entries_.end() ? nullptr : &found->second;
}

// A base is entered once, however many paths lead to it.
std::vector<const NameIndex::Entry*> NameIndex::search(std::vector<const NameIndex*> pending,
                                                       const SimpleName& name) {
  std::vector<const Entry*> entries;
  std::unordered_set<const NameIndex*> entered;
  // The list grows during the loop, hence the position instead of an iterator. An index that has
  // the name does not add its bases, which is how a declaration hides theirs.
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const NameIndex& index = *pending[next];
    if (const Entry* found = index.entry(name)) {
      entries.push_back(found);
    } else {
      std::ranges::copy_if(index.bases_, std::back_inserter(pending),
                           [&](const NameIndex* base) { return entered.insert(base).second; });
    }
  }
  return entries;
}

std::vector<const NameIndex*> NameIndex::members(const std::vector<const Entry*>& entries) {
  std::vector<const NameIndex*> indexes;
  for (const Entry* found : entries) {
    if (found->members) {
      indexes.push_back(found->members);
    }
    // A typedef leads into a scope of another name. It takes only a free name, so it comes first.
    const Scope* first = found->declarations.front()->named().as_scope();
    // For a scope under its own name the two indexes are the same, and adding both would yield its
    // entries twice.
    if (first && &first->index() != found->members) {
      indexes.push_back(&first->index());
    }
  }
  return indexes;
}

}  // namespace NORQ::IDL2::SemanticGraph
