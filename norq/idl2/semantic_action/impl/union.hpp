/*
 * Declares the actions for a union, and keeps the type of the current member between the two calls
 * that describe it.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

class Union final : public ScopeBase<SemanticGraph::Union, SemanticAction::Union> {
 public:
  using ScopeBase::ScopeBase;

  void begin_def(const SimpleIdentifierPtr& id) override;
  void begin_fwd(const SimpleIdentifierPtr& id) override;
  void type(const IdentifierPtr& discriminant_id) override;
  void member_type(const IdentifierPtr& id) override;
  void member_name(const SimpleIdentifierPtr& id) override;

 private:
  // Set by member_type and read by member_name, which must therefore come second.
  SemanticGraph::Type* member_type_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
