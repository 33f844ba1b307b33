#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Their names are kept in the scope, where no lookup sees them, so that they refuse nothing. They
// are not traced, since the trace shows what the graph records.
class Unrecorded final : public SemanticAction::Unrecorded, public Base {
 public:
  using Base::Base;

  void constant(const SimpleIdentifierPtr& id) override {
    scope().add_unrecorded("constant", id->lexeme());
  }

  void state_member(const SimpleIdentifierPtr& id) override {
    scope().add_unrecorded("state member", id->lexeme());
  }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
