/*
 * Remembers the type from `type` until `name` defines the member. A type that fails to resolve
 * overwrites `type_` with null, so `name` then defines nothing, and no earlier type is used by
 * mistake.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// The members of structs and exceptions.
class Member final : public SemanticAction::Member, public Base {
 public:
  using Base::Base;

  void type(const IdentifierPtr& id) override {
    trace("member ", id);
    type_ = resolve_member_type("member declaration", id);
  }

  void name(const SimpleIdentifierPtr& id) override {
    trace(' ', id);
    define_instance<SemanticGraph::Member>(type_, id);
  }

  void end() override { trace("end"); }

 private:
  SemanticGraph::Type* type_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
