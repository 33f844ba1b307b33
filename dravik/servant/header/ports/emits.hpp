#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/ports.hpp"

namespace DRAVIK::Servant::Header {

// An event source with one consumer at most.
class EmitsEmitter final : public PortEmitter<SemanticGraph::Emitter> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const { declare(Emits::PUSH, COMPACT); }

  void context_connections() const {
    declare(Emits::CONNECT);
    declare(Emits::DISCONNECT, COMPACT);
  }

  void context_members() const {
    declare_members(R"(
      ${type}Consumer_var
      vesk_emits_${port}_consumer_;


    )");
  }

  void servant_operations() const {
    declare(Emits::CONNECT);
    declare(Emits::DISCONNECT);
  }
};

}  // namespace DRAVIK::Servant::Header
