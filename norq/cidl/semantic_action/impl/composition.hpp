#pragma once

#include "norq/cidl/semantic_action/impl/base.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

class Composition final
    : public ScopeBase<SemanticGraph::Composition, SemanticAction::Composition> {
 public:
  using ScopeBase::ScopeBase;

  // Refuses a name that the scope has already.
  void begin(const SimpleIdentifierPtr& id, Category category) override;

 private:
  template <typename Kind>
  void begin_as(const SimpleIdentifierPtr& id);
};

}  // namespace NORQ::CIDL::SemanticAction::Impl
