/*
 * Declares the actions for typeid and typeprefix, which add no state of their own: begin does the
 * recording, and end only traces.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class TypeId final : public SemanticAction::TypeId, public Base {
 public:
  using Base::Base;

  void begin(const IdentifierPtr& id, const StringLiteralPtr& repository_id) override;
  void end() override { trace("end"); }
};

// Unlike a typeid, it needs a target that is a scope.
class TypePrefix final : public SemanticAction::TypePrefix, public Base {
 public:
  using Base::Base;

  void begin(const IdentifierPtr& id, const StringLiteralPtr& prefix) override;
  void end() override { trace("end"); }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
