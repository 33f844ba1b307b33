#pragma once

#include "norq/cidl/semantic_action/impl/base.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

class Composition final
    : public ScopeBase<SemanticGraph::Composition, SemanticAction::Composition> {
 public:
  using ScopeBase::ScopeBase;

  void begin(const SimpleIdentifierPtr& id, Category category) override;
};

}  // namespace NORQ::CIDL::SemanticAction::Impl
