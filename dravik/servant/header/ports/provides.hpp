#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/ports.hpp"

namespace DRAVIK::Servant::Header {

// The class of the facet's own servant is FacetEmitter's.
class ProvidesEmitter final : public PortEmitter<SemanticGraph::Provider> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void servant_operations() const { declare(Provides::PROVIDE); }

  void servant_members() const {
    declare_members(R"(
      ${type}_var
      provide_${port}_;

    )");
  }
};

}  // namespace DRAVIK::Servant::Header
