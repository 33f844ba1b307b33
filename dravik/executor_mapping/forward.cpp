/*
 * Finds the facets whose interface is declared later than the component using it, and writes
 * forward declarations of their executor interfaces. The constructor runs `Planner` over the whole
 * unit and fills the plan before any of this text is written. Later, `declare_before` is called
 * for each module and component reached, and writes what was planned for that place. Both walks
 * must take the same order, or a declaration could come too late.
 */
#include "dravik/executor_mapping/forward.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <unordered_set>

#include "dravik/generation/walk.hpp"

namespace DRAVIK::ExecutorMapping {
namespace {

using SemanticGraph::Nameable;

// Walks the unit in the order in which the mapping will be written.
class Planner final : public Traversal::Module,
                      public Traversal::Node<SemanticGraph::UnconstrainedInterface>,
                      public Traversal::Component,
                      public Traversal::Node<SemanticGraph::Provider> {
 public:
  Planner(const Context& context, ForwardEmitter::Plan& plan) : context_(context), plan_(plan) {}

  void pre(SemanticGraph::Module& module) override { path_.push_back(&module); }
  void post(SemanticGraph::Module&) override { path_.pop_back(); }

  void traverse(SemanticGraph::UnconstrainedInterface& interface) override {
    declared_.insert(&interface);
  }

  void traverse(SemanticGraph::Component& component) override {
    if (context_.contains(component)) {
      path_.push_back(&component);
      Traversal::Component::names(component);
      path_.pop_back();
    }
  }

  void traverse(SemanticGraph::Provider& facet) override {
    const Nameable& interface = facet.belongs()->type();
    // The insertion comes last, so an interface is marked only if it passes the other tests. It
    // fails if the interface was met earlier in the walk or planned for an earlier facet, so each
    // is planned at most once.
    if (context_.contains(interface) && interface.defined() &&
        declared_.insert(&interface).second) {
      const auto place = std::find_if_not(path_.begin(), path_.end() - 1, [&](const auto* module) {
        return interface.scoped_name().str().starts_with(module->scoped_name().str() + "::");
      });
      plan_[*place].push_back(&interface);
    }
  }

 private:
  const Context& context_;
  ForwardEmitter::Plan& plan_;
  std::vector<const Nameable*> path_;  // The open modules, and then the open component.
  std::unordered_set<const Nameable*> declared_;
};

}  // namespace

ForwardEmitter::ForwardEmitter(const Context& context, std::ostream& os,
                               SemanticGraph::TranslationUnit& unit)
    : os_(os) {
  Planner planner(context, plan_);
  const Traversal::Defines defines(planner);
  planner.edge_traverser(defines);
  walk_roots(unit, Sources::ALL, defines);
}

void ForwardEmitter::declare_before(const Nameable& place) {
  const auto planned = plan_.extract(&place);
  if (!planned) {
    return;
  }
  // The planner chose a place whose enclosing modules all hold the interface too, so this many
  // leading names can be skipped. For place A::B and interface A::X::I, A is open already and the
  // text is `module X{local interface CCM_I;};`.
  const auto open_modules = std::ranges::distance(place.enclosing_scope()->scoped_name());
  for (const Nameable* interface : planned.mapped()) {
    const SemanticGraph::ScopedName& scope = interface->enclosing_scope()->scoped_name();
    std::string closing;
    for (auto module = scope.begin() + open_modules; module != scope.end(); ++module) {
      os_ << "module " << *module << '{';
      closing += "};";
    }
    os_ << "local interface CCM_" << interface->name() << ';' << closing;
  }
}

}  // namespace DRAVIK::ExecutorMapping
