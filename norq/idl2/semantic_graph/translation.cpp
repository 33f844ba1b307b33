#include "norq/idl2/semantic_graph/translation.hpp"

#include <algorithm>
#include <span>

namespace NORQ::IDL2::SemanticGraph {
namespace {

void collect_roots(const Container& container, Nameables& roots) {
  for (const Contains* edge : container.contains()) {
    if (auto* root = dynamic_cast<Root*>(&edge->element())) {
      roots.push_back(root);
    } else {
      collect_roots(dynamic_cast<TranslationRegion&>(edge->element()), roots);
    }
  }
}

void add_once(Nameable& node, Nameables& found) {
  if (std::ranges::find(found, &node) == found.end()) {
    found.push_back(&node);
  }
}

// What `name` denotes from one opening of a scope. The index of a scope is shared by all its
// openings, so a declaration counts only where one of its naming edges leaves this opening. A name
// that the opening does not declare is sought in the scopes it extends, wherever they lie.
void lookup_in(const Scope& opening, std::span<const SimpleName> name, Nameables& found) {
  const SimpleName& first = name.front();
  const auto declares = [&](const Names* edge) {
    return &edge->scope() == &opening && edge->name() == first;
  };
  Nameables declared;
  for (const Names* edge : opening.find(first)) {
    if (std::ranges::any_of(edge->named().named(), declares)) {
      declared.push_back(&edge->named());
    }
  }

  if (declared.empty()) {
    for (const Extends* edge : opening.extends()) {
      lookup_in(edge->extendee(), name, found);
    }
  } else if (name.size() == 1) {
    for (Nameable* node : declared) {
      add_once(*node, found);
    }
  } else {
    for (Nameable* node : declared) {
      if (const Scope* scope = node->as_scope()) {
        lookup_in(*scope, name.subspan(1), found);
      }
    }
  }
}

Nameables nodes_of(const Declarations& declarations) {
  Nameables nodes;
  for (const Names* edge : declarations) {
    nodes.push_back(&edge->named());
  }
  return nodes;
}

}  // namespace

Nameables TranslationRegion::lookup(const ScopedName& name) const {
  Nameables roots;
  collect_roots(*this, roots);
  if (name.simple()) {
    return roots;
  }
  const Name relative = name.stripped();
  Nameables found;
  for (Nameable* root : roots) {
    lookup_in(*root->as_scope(), relative, found);
  }
  return found;
}

Root& TranslationUnit::new_root(TranslationRegion& region) {
  Root& root = new_node<Root>(file_scope_);
  new_edge<ContainsRoot>(region, root);
  return root;
}

Nameables TranslationUnit::lookup(const ScopedName& name) const {
  if (!name.simple()) {
    return nodes_of(file_scope_.lookup({name.begin() + 1, name.end()}));
  }
  Nameables roots;
  collect_roots(*this, roots);
  return roots;
}

}  // namespace NORQ::IDL2::SemanticGraph
