#include "dravik/executor_mapping/context.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dravik/generation/name_claims.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK::ExecutorMapping {
namespace {

// Adds a `T` to the context, claims the names of its executor interfaces and walks on from it,
// unless one of those interfaces, which are named "CCM_", its name and one of `suffixes`, exists.
template <typename T, typename Walk>
class Collector final : public Walk {
 public:
  Collector(Context& context, NameClaims& claims, std::string_view kind,
            std::initializer_list<std::string_view> suffixes)
      : context_(context), claims_(claims), kind_(kind), suffixes_(suffixes) {}

  void traverse(T& node) override {
    // A composition of that name is no mapping of the node, but a module that the mapping declares.
    const auto is_mapping = [](const SemanticGraph::Names* edge) {
      return dynamic_cast<const SemanticGraph::Composition*>(&edge->named()) == nullptr;
    };
    const auto exists = [&](std::string_view suffix) {
      return std::ranges::any_of(node.enclosing_scope()->find("CCM_" + node.name() + suffix),
                                 is_mapping);
    };
    if (std::ranges::none_of(suffixes_, exists) && context_.add(node)) {
      const std::string claimant = std::string(kind_) + " " + node.scoped_name().str();
      for (const std::string_view suffix : suffixes_) {
        claims_.claim(executor_interface_name(node, suffix), claimant);
      }
      Walk::traverse(node);
    }
  }

 private:
  Context& context_;
  NameClaims& claims_;
  std::string_view kind_;
  std::vector<std::string_view> suffixes_;
};

using ComponentCollector = Collector<SemanticGraph::Component, Traversal::Component>;
using HomeCollector = Collector<SemanticGraph::Home, Traversal::Home>;
using InterfaceCollector =
    Collector<SemanticGraph::UnconstrainedInterface,
              Traversal::InterfaceTemplate<SemanticGraph::UnconstrainedInterface>>;

struct Collectors {
  Collectors() {
    facet.edge_traverser(facet_interface);
    components.edge_traverser(bases, facets);
    homes.edge_traverser(bases);
  }

  Context context;
  NameClaims claims;
  ComponentCollector components{context, claims, "component", {"", "_Context"}};
  HomeCollector homes{context, claims, "home", {"", "Explicit", "Implicit"}};
  InterfaceCollector interfaces{context, claims, "interface", {""}};

  Traversal::PortTemplate<SemanticGraph::Provider> facet;
  Traversal::Inherits bases{components, homes};
  Traversal::Defines facets{facet};
  Traversal::Belongs facet_interface{interfaces};
};

// A composition is mapped to a module of its name, which declares each component executor with its
// context, and each home executor, under the executor's name.
void claim_composition_names(SemanticGraph::Composition& composition, NameClaims& claims) {
  const std::string module = composition.scoped_name().str();
  claims.claim(module, "composition " + module);

  Traversal::Callback<SemanticGraph::ComponentExecutor> component([&](auto& executor) {
    const std::string name = executor.scoped_name().str();
    claims.claim(name, "component executor " + name);
    claims.claim(name + "_Context", "component executor " + name);
  });
  Traversal::Callback<SemanticGraph::HomeExecutor> home([&](auto& executor) {
    const std::string name = executor.scoped_name().str();
    claims.claim(name, "home executor " + name);
  });
  Traversal::Defines executors(component, home);
  Traversal::Composition().names(composition, executors);
}

}  // namespace

Context collect_for_compositions(SemanticGraph::TranslationUnit& unit) {
  Collectors collectors;
  Traversal::Callback<SemanticGraph::Composition> compositions([&](auto& composition) {
    claim_composition_names(composition, collectors.claims);
    collectors.context.add(composition);
    walk_executors(composition, collectors.components, collectors.homes);
  });
  walk_modules(unit, Sources::ALL, compositions);
  return collectors.context;
}

Context collect_all(SemanticGraph::TranslationUnit& unit) {
  Collectors collectors;
  walk_modules(unit, Sources::PRINCIPAL, collectors.homes, collectors.components,
               collectors.interfaces);
  return collectors.context;
}

}  // namespace DRAVIK::ExecutorMapping
