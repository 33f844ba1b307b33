#include "dravik/executor_mapping/context.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "dravik/executor_mapping/claims.hpp"
#include "dravik/executor_mapping/names.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK::ExecutorMapping {
namespace {

// Adds a `T` to the context, claims the names of its executor interfaces and walks on from it,
// unless one of those interfaces, which are named "CCM_", its name and one of `suffixes`, exists.
template <typename T, typename Walk>
class Collector final : public Walk {
 public:
  Collector(Context& context, MappingClaims& claims,
            std::initializer_list<std::string_view> suffixes)
      : context_(context), claims_(claims), suffixes_(suffixes) {}

  void traverse(T& node) override {
    // Only a local interface can be a mapping of the node. Whatever else has that name, a
    // composition that the mapping declares as a module among them, meets the mapping in the
    // claims.
    const auto is_mapping = [](const SemanticGraph::Names* edge) {
      return dynamic_cast<const SemanticGraph::LocalInterface*>(&edge->named()) != nullptr;
    };
    const auto exists = [&](std::string_view suffix) {
      return std::ranges::any_of(node.enclosing_scope()->find("CCM_" + node.name() + suffix),
                                 is_mapping);
    };
    if (std::ranges::none_of(suffixes_, exists) && context_.add(node)) {
      claims_.claim(node);
      Walk::traverse(node);
    }
  }

 private:
  Context& context_;
  MappingClaims& claims_;
  std::vector<std::string_view> suffixes_;
};

using ComponentCollector = Collector<SemanticGraph::Component, Traversal::Component>;
using HomeCollector = Collector<SemanticGraph::Home, Traversal::Home>;
using InterfaceCollector =
    Collector<SemanticGraph::UnconstrainedInterface,
              Traversal::InterfaceTemplate<SemanticGraph::UnconstrainedInterface>>;

struct Collectors {
  explicit Collectors(SemanticGraph::TranslationUnit& unit) : claims(unit) {
    facet.edge_traverser(facet_interface);
    components.edge_traverser(bases, facets);
    homes.edge_traverser(bases);
  }

  Context context;
  MappingClaims claims;
  ComponentCollector components{context, claims, {Suffix::MONOLITH, Suffix::CONTEXT}};
  HomeCollector homes{
      context, claims, {Suffix::HOME_MAIN, Suffix::HOME_EXPLICIT, Suffix::HOME_IMPLICIT}};
  InterfaceCollector interfaces{context, claims, {Suffix::MONOLITH}};

  Traversal::PortTemplate<SemanticGraph::Provider> facet;
  Traversal::Inherits bases{components, homes};
  Traversal::Defines facets{facet};
  Traversal::Belongs facet_interface{interfaces};
};

}  // namespace

Context collect_for_compositions(SemanticGraph::TranslationUnit& unit) {
  Collectors collectors(unit);
  Traversal::Callback<SemanticGraph::Composition> compositions([&](auto& composition) {
    collectors.claims.claim(composition);
    collectors.context.add(composition);
    walk_executors(composition, collectors.components, collectors.homes);
    collectors.claims.claim_executor_interfaces(composition);
  });
  walk_modules(unit, Sources::ALL, compositions);
  return collectors.context;
}

Context collect_all(SemanticGraph::TranslationUnit& unit) {
  Collectors collectors(unit);
  walk_modules(unit, Sources::PRINCIPAL, collectors.homes, collectors.components,
               collectors.interfaces);
  return collectors.context;
}

}  // namespace DRAVIK::ExecutorMapping
