/*
 * Turns a struct definition or forward declaration into a Struct node. Both go through declare, so
 * a later declaration of the same struct continues the earlier node.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Struct final : public ScopeBase<SemanticGraph::Struct, SemanticAction::Struct> {
 public:
  using ScopeBase::ScopeBase;

  void begin_def(const SimpleIdentifierPtr& id) override {
    declare<SemanticGraph::Defines>("struct declaration", "struct def ", id);
  }

  void begin_fwd(const SimpleIdentifierPtr& id) override {
    declare<SemanticGraph::Mentions>("struct declaration", "struct fwd ", id);
  }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
