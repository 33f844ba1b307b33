#pragma once

#include "dravik/generation/graph.hpp"

// The walks that the generators share. All of them go in the order of the text, with an
// included source in the place of its include line.

namespace DRAVIK {

enum class Sources { PRINCIPAL, ALL };

// Sends the declarations at file scope to `names`. Each include edge of the principal source goes
// to `principal_includes` first.
void walk_roots(SemanticGraph::TranslationUnit& unit, Sources sources,
                const Traversal::Edges& names, const Traversal::Edges& principal_includes = {});

// Hands `traversers` what is defined at file scope and in scopes of the class `Entered`. A scope
// that one of them takes is not entered.
template <typename Entered>
void walk_into(SemanticGraph::TranslationUnit& unit, Sources sources, const auto&... traversers) {
  Traversal::ScopeTemplate<Entered> scope;
  const Traversal::Defines defines(scope, traversers...);
  scope.edge_traverser(defines);
  walk_roots(unit, sources, defines);
}

void walk_modules(SemanticGraph::TranslationUnit& unit, Sources sources,
                  const auto&... traversers) {
  walk_into<SemanticGraph::Module>(unit, sources, traversers...);
}

void walk_scopes(SemanticGraph::TranslationUnit& unit, const auto&... traversers) {
  walk_into<SemanticGraph::Scope>(unit, Sources::ALL, traversers...);
}

// Hands on the component and then the home that the executors of a composition implement.
void walk_executors(SemanticGraph::Composition& composition, const Traversal::Nodes& component,
                    const Traversal::Nodes& home);

}  // namespace DRAVIK
