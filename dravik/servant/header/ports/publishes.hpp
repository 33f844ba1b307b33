#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/ports.hpp"

namespace DRAVIK::Servant::Header {

// An event source with any number of subscribers.
class PublishesEmitter final : public PortEmitter<SemanticGraph::Publisher> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const { declare(Publishes::PUSH, COMPACT); }

  void context_connections() const {
    declare(Publishes::SUBSCRIBE);
    declare(Publishes::UNSUBSCRIBE);
  }

  void context_members() const {
    declare_members(R"(
      ::GUB_Active_Map_Manager<
      ${type}Consumer_var>
      vesk_publishes_${port}_map_;


    )");
  }

  void servant_operations() const { context_connections(); }
};

}  // namespace DRAVIK::Servant::Header
