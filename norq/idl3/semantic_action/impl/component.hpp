/*
 * Records components in the semantic graph. What is not overridden here, such as end(), is
 * implemented by the bases, which also hold the linking steps shared with homes.
 */
#pragma once

#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

class Component final : public DerivationBase<SemanticGraph::Component, SemanticAction::Component> {
 public:
  using DerivationBase::DerivationBase;

  void begin_def(const SimpleIdentifierPtr& id) override;
  void begin_fwd(const SimpleIdentifierPtr& id) override;
  void inherits(const IdentifierPtr& id) override;
  void supports(const IdentifierPtr& id) override;
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
