/*
 * Records homes. Unlike a component, a home has no forward declaration, and it names the component
 * it manages before its body is opened.
 */
#pragma once

#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

class Home final : public DerivationBase<SemanticGraph::Home, SemanticAction::Home> {
 public:
  using DerivationBase::DerivationBase;

  void begin(const SimpleIdentifierPtr& id) override;
  void inherits(const IdentifierPtr& id) override;
  void supports(const IdentifierPtr& id) override;
  void manages(const IdentifierPtr& id) override;
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
