/*
 * Carries the attribute under construction from one parser step to the next. `attribute_` is null
 * until a begin step sets it, and `end` does not clear it.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Attribute final : public SemanticAction::Attribute, public Base {
 public:
  using Base::Base;

  void begin_ro() override;
  void begin_rw() override;
  void type(const IdentifierPtr& id) override;
  void name(const SimpleIdentifierPtr& id) override;
  void end() override { trace("end"); }

 private:
  SemanticGraph::Attribute* attribute_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
