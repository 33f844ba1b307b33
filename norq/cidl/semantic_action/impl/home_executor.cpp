#include "norq/cidl/semantic_action/impl/home_executor.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

void HomeExecutor::begin(const SimpleIdentifierPtr& id) {
  trace("home executor ", id);
  id_ = id;
}

void HomeExecutor::implements(const IdentifierPtr& home_id) {
  constexpr Reference IMPLEMENTED{.construct = "implements specification",
                                  .kind = "home",
                                  .misuse = "incompatible type in implements specification"};
  trace("implements ", home_id);
  home_ = resolve<SemanticGraph::Home>(IMPLEMENTED, home_id);
}

void HomeExecutor::manages(const SimpleIdentifierPtr& component_executor_id) {
  trace("manages ", component_executor_id);
  if (!home_ || !home_->manages()) {
    return;
  }

  auto& component_executor = tu().new_node<SemanticGraph::ComponentExecutor>();
  tu().new_edge<SemanticGraph::Implements>(component_executor, home_->manages()->managee());
  define(component_executor, component_executor_id);

  auto& home_executor = tu().new_node<SemanticGraph::HomeExecutor>();
  tu().new_edge<SemanticGraph::Implements>(home_executor, *home_);
  tu().new_edge<SemanticGraph::Manages>(home_executor, component_executor);
  define(home_executor, id_);
}

}  // namespace NORQ::CIDL::SemanticAction::Impl
