/*
 * Defines an enum in the current scope and ties a new node to it for each enumerator. `begin` must
 * come before `enumerator`, which dereferences `enum_`.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Enum final : public SemanticAction::Enum, public Base {
 public:
  using Base::Base;

  void begin(const SimpleIdentifierPtr& id) override {
    trace("enum ", id);
    enum_ = &define(tu().new_node<SemanticGraph::Enum>(), id);
  }

  void enumerator(const SimpleIdentifierPtr& id) override {
    trace("enumerator ", id);
    // The node itself gets no name; the enumerator's name goes only to the scope, below.
    tu().new_edge<SemanticGraph::Belongs>(tu().new_node<SemanticGraph::Enumerator>(), *enum_);
    // An enumerator is declared in the scope of its enum.
    scope().add_unrecorded("enumerator", id->lexeme());
  }

  void end() override { trace("end"); }

 private:
  SemanticGraph::Enum* enum_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
