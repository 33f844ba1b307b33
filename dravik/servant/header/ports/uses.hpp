#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/ports.hpp"

namespace DRAVIK::Servant::Header {

// A receptacle, which holds one connection.
class UsesEmitter final : public PortEmitter<SemanticGraph::User> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const { declare(Uses::GET_CONNECTION, COMPACT); }

  void context_connections() const {
    declare(Uses::CONNECT.with_parameters({"${type}_ptr"}));
    declare(Uses::DISCONNECT);
  }

  void context_members() const {
    declare_members(R"(
      // Simplex ${port} connection.
      ${type}_var
      vesk_uses_${port}_;


    )");
  }

  void servant_operations() const {
    declare(Uses::CONNECT);
    declare(Uses::DISCONNECT);
    declare(Uses::GET_CONNECTION);
  }
};

}  // namespace DRAVIK::Servant::Header
