/*
 * Pairs each of the three qualifiers with a step for a definition (`def`) and one for a forward
 * declaration (`fwd`). `inherits` belongs after such a step, since it compares the base with the
 * interface at hand.
 */
#pragma once

#include <string_view>

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Interface final : public ScopeBase<SemanticGraph::Interface, SemanticAction::Interface> {
 public:
  using ScopeBase::ScopeBase;

  void begin_abstract_def(const SimpleIdentifierPtr& id) override;
  void begin_abstract_fwd(const SimpleIdentifierPtr& id) override;
  void begin_local_def(const SimpleIdentifierPtr& id) override;
  void begin_local_fwd(const SimpleIdentifierPtr& id) override;
  void begin_unconstrained_def(const SimpleIdentifierPtr& id) override;
  void begin_unconstrained_fwd(const SimpleIdentifierPtr& id) override;
  void inherits(const IdentifierPtr& id) override;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
