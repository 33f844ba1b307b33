#pragma once

#include "norq/cidl/semantic_action/impl/base.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

// Builds both executors of a composition, and only when its home and that home's component are
// known.
class HomeExecutor final : public SemanticAction::HomeExecutor, public Base {
 public:
  using Base::Base;

  void begin(const SimpleIdentifierPtr& id) override;
  void implements(const IdentifierPtr& home_id) override;
  void manages(const SimpleIdentifierPtr& component_executor_id) override;
  void end() override { trace("end"); }

 private:
  SimpleIdentifierPtr id_;
  SemanticGraph::Home* home_ = nullptr;
};

}  // namespace NORQ::CIDL::SemanticAction::Impl
