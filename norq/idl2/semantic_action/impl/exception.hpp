/*
 * Forwards the start of an exception to `begin_new` of the shared scope base, and adds no state of
 * its own.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Exception final : public ScopeBase<SemanticGraph::Exception, SemanticAction::Exception> {
 public:
  using ScopeBase::ScopeBase;

  void begin(const SimpleIdentifierPtr& id) override { begin_new("exception ", id); }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
