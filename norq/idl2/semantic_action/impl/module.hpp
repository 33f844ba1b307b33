/*
 * Forwards the opening of a module to `begin_new` of the shared scope base, and adds no state.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Module final : public ScopeBase<SemanticGraph::Module, SemanticAction::Module> {
 public:
  using ScopeBase::ScopeBase;

  void begin(const SimpleIdentifierPtr& id) override { begin_new("module ", id); }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
