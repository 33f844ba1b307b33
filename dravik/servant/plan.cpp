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
    block().has_component_classes =
        claim(glue_scope(component), servant_class(component), component, NAMESPACE);
    walk_definitions(component, *this);
  }

  void traverse(SemanticGraph::Provider& port) override {
    auto& interface = dynamic_cast<SemanticGraph::Interface&>(port.belongs()->type());
    if (claim(glue_scope(interface), servant_class(interface), interface, NAMESPACE)) {
      block().facet_classes.push_back(&interface);
    }
  }

  void traverse(SemanticGraph::Consumer& port) override {
    const SemanticGraph::Component& component = *block().component;
    claim(glue_scope(component) + "::" + servant_class(component), consumer_class(port), port);
  }

  void traverse(SemanticGraph::Home& home) override {
    block().home = &home;
    block().has_creator_definition = claim("", creator_function(home), home, NAMESPACE);
    block().has_home_class = claim(glue_scope(home), servant_class(home), home, NAMESPACE);
  }

 private:
  Block& block() { return plan_.back(); }

  // The namespace of the servant of `node`.
  std::string glue_scope(const Nameable& node) {
    return block().composition->name().str() + "::" + glue_namespace(node);
  }

  // True when the name is new, and false when `declaration` has it already.
  bool claim(const std::string& scope, const std::string& name, const Nameable& declaration,
             NameClaims::Scope kind = NameClaims::Scope::CLOSED) {
    const std::string claimant = declaration.scoped_name().str();
    return claims_.claim(scope, name, {claimant, claimant}, kind);
  }

  static constexpr NameClaims::Scope NAMESPACE = NameClaims::Scope::OPEN;

  Plan& plan_;
  NameClaims claims_{NameClaims::Language::CXX};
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
