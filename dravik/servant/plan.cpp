#include "dravik/servant/plan.hpp"

#include <string>

#include "dravik/generation/name_claims.hpp"
#include "dravik/generation/walk.hpp"
#include "dravik/servant/glue_names.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant {
namespace {

using SemanticGraph::Nameable;

class Planner final : public Traversal::Node<SemanticGraph::Composition>,
                      public Traversal::Node<SemanticGraph::Component>,
                      public Traversal::Node<SemanticGraph::Provider>,
                      public Traversal::Node<SemanticGraph::Consumer>,
                      public Traversal::Node<SemanticGraph::Home> {
 public:
  explicit Planner(Plan& plan) : plan_(plan) {}

  void traverse(SemanticGraph::Composition& composition) override {
    plan_.push_back({.composition = &composition});
    walk_executors(composition, *this, *this);
  }

  // A context can clash only where its servant does, so it claims no name of its own.
  void traverse(SemanticGraph::Component& component) override {
    block().component = &component;
    block().has_component_classes = claim(qualified_servant(component), component);
    walk_definitions(component, *this);
  }

  void traverse(SemanticGraph::Provider& port) override {
    auto& interface = dynamic_cast<SemanticGraph::Interface&>(port.belongs()->type());
    if (claim(qualified_servant(interface), interface)) {
      block().facet_classes.push_back(&interface);
    }
  }

  void traverse(SemanticGraph::Consumer& port) override {
    claim(qualified_servant(*block().component) + "::" + consumer_class(port), port);
  }

  void traverse(SemanticGraph::Home& home) override {
    block().home = &home;
    block().has_creator_definition = claim(creator_function(home), home);
    block().has_home_class = claim(qualified_servant(home), home);
  }

 private:
  Block& block() { return plan_.back(); }

  std::string qualified_servant(const Nameable& node) {
    return block().composition->name().str() + "::" + glue_servant_class(node);
  }

  // True when the name is new, and false when `declaration` has it already.
  bool claim(const std::string& name, const Nameable& declaration) {
    return claims_.claim(name, declaration.scoped_name().str());
  }

  Plan& plan_;
  NameClaims claims_;
};

}  // namespace

Plan make_plan(SemanticGraph::TranslationUnit& unit) {
  Plan plan;
  Planner planner(plan);
  Traversal::Callback<SemanticGraph::Composition> compositions(
      [&](auto& composition) { planner.traverse(composition); });
  walk_modules(unit, Sources::ALL, compositions);
  return plan;
}

}  // namespace DRAVIK::Servant
