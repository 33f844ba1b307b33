/*
 * Wires traversers together on the stack, then starts them at the top of the graph. One walk
 * reaches file scope through the principal region and, on request, the regions it includes; the
 * other goes from a composition to what its executors implement. The caller's traversers are the
 * far end of both.
 */
#include "dravik/generation/walk.hpp"

namespace DRAVIK {

void walk_roots(SemanticGraph::TranslationUnit& unit, Sources sources,
                const Traversal::Edges& names, const Traversal::Edges& principal_includes) {
  Traversal::ScopeTemplate<SemanticGraph::Root> root;
  root.edge_traverser(names);
  const Traversal::ContainsRoot contains_root(root);

  Traversal::TranslationRegion included;
  const Traversal::QuoteIncludes quote_includes(included);
  const Traversal::BracketIncludes bracket_includes(included);
  // The region leads back to itself through its include edges, so nested includes are followed to
  // any depth.
  included.edge_traverser(contains_root, quote_includes, bracket_includes);

  Traversal::TranslationRegion principal;
  principal.edge_traverser(contains_root, principal_includes);
  // principal_includes was joined above, so it gets an include edge before the walk enters that
  // source.
  if (sources == Sources::ALL) {
    principal.edge_traverser(quote_includes, bracket_includes);
  }

  const Traversal::ContainsPrincipal contains_principal(principal);
  Traversal::TranslationUnit top;
  top.edge_traverser(contains_principal);
  top.traverse(unit);
}

void walk_executors(SemanticGraph::Composition& composition, const Traversal::Nodes& component,
                    const Traversal::Nodes& home) {
  const Traversal::Implements implements_component(component);
  const Traversal::Implements implements_home(home);
  Traversal::ComponentExecutor component_executor;
  Traversal::HomeExecutor home_executor;
  component_executor.edge_traverser(implements_component);
  home_executor.edge_traverser(implements_home);

  Traversal::Defines executors(component_executor, home_executor);
  Traversal::Composition().names(composition, executors);
}

}  // namespace DRAVIK
