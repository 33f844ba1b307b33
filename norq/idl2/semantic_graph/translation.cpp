#include "norq/idl2/semantic_graph/translation.hpp"

#include <algorithm>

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

const Nameable* root_around(const Names* edge) {
  const Scope* scope = &edge->scope();
  while (scope->enclosing_scope()) {
    scope = scope->enclosing_scope();
  }
  return scope;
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
  if (name.simple() || roots.empty()) {
    return roots;
  }

  // Every root sees the declarations of all regions.
  Nameables found = nodes_of(roots.front()->as_scope()->lookup(name.stripped()));
  std::erase_if(found, [&](const Nameable* node) {
    return std::ranges::none_of(node->named(), [&](const Names* edge) {
      return std::ranges::find(roots, root_around(edge)) != roots.end();
    });
  });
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
