#pragma once

#include "norq/cidl/semantic_action/factory.hpp"
#include "norq/cidl/semantic_action/impl/composition.hpp"
#include "norq/cidl/semantic_action/impl/home_executor.hpp"
#include "norq/idl3/semantic_action/impl/factory.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

// The actions of all three layers, which share one current scope.
class Factory : public virtual SemanticAction::Factory, public IDL3::SemanticAction::Impl::Factory {
 public:
  using IDL3::SemanticAction::Impl::Factory::Factory;

  SemanticAction::Composition& composition() override { return composition_; }
  SemanticAction::HomeExecutor& home_executor() override { return home_executor_; }

 private:
  Composition composition_{context_};
  HomeExecutor home_executor_{context_};
};

}  // namespace NORQ::CIDL::SemanticAction::Impl
