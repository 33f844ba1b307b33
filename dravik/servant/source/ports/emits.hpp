#pragma once

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// An event source with one consumer at most. While it has none, its events are dropped. An event
// goes to the consumer that was connected when its push began.
class EmitsEmitter final : public PortEmitter<SemanticGraph::Emitter> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const {
    define(Emits::PUSH, R"(
      ${type}Consumer_var _vesk_consumer;

    )" + locked("this->lock_", R"(
      _vesk_consumer =
      ${type}Consumer::_duplicate (this->vesk_emits_${port}_consumer_.in ());
    )") + R"(
      if (::CORBA::is_nil (_vesk_consumer.in ()))
      {
        return;
      }

      _vesk_consumer->push_${type_name} (
      _vesk_ev
      GUB_ENV_ARG_PARAMETER);
    )");

    define(Emits::CONNECT, locked("this->lock_", R"(
      if (::CORBA::is_nil (_vesk_c))
      {
        GUB_THROW (::CORBA::BAD_PARAM ());
      }


      if (! ::CORBA::is_nil (this->vesk_emits_${port}_consumer_.in ()))
      {
        GUB_THROW (::Components::AlreadyConnected ());
      }


      this->vesk_emits_${port}_consumer_ =
      ${type}Consumer::_duplicate (_vesk_c);
    )"));

    define(Emits::DISCONNECT, locked("this->lock_", R"(
      if (::CORBA::is_nil (this->vesk_emits_${port}_consumer_.in ()))
      {
        GUB_THROW_RETURN (
        ::Components::NoConnection (),
        ${type}Consumer::_nil ());
      }


      return this->vesk_emits_${port}_consumer_._retn ();
    )"));
  }

  void servant_operations() const {
    forward_to_context(Emits::CONNECT);
    forward_to_context(Emits::DISCONNECT);
  }
};

}  // namespace DRAVIK::Servant::Source
