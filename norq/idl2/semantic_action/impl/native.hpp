/*
 * Defines a new native node in the current scope as soon as its name is read, and keeps nothing
 * between calls.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Native final : public SemanticAction::Native, public Base {
 public:
  using Base::Base;

  void name(const SimpleIdentifierPtr& id) override {
    trace("native ", id);
    define(tu().new_node<SemanticGraph::Native>(), id);
  }

  void end() override { trace("end"); }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
