#pragma once

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// An event source with one consumer at most. While it has none, its events are dropped.
class EmitsEmitter final : public PortEmitter<SemanticGraph::Emitter> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const {
    define(Emits::PUSH, R"(
      if (::CORBA::is_nil (this->vesk_emits_${port}_consumer_.in ()))
      {
        return;
      }

      this->vesk_emits_${port}_consumer_->push_${type_name} (
      _vesk_ev
      GUB_ENV_ARG_PARAMETER);
    )");

    define(Emits::CONNECT, R"(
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
    )");

    define(Emits::DISCONNECT, R"(
      if (::CORBA::is_nil (this->vesk_emits_${port}_consumer_.in ()))
      {
        GUB_THROW_RETURN (
        ::Components::NoConnection (),
        ${type}Consumer::_nil ());
      }


      return this->vesk_emits_${port}_consumer_._retn ();
    )");
  }

  void servant_operations() const {
    forward_to_context(Emits::CONNECT);
    forward_to_context(Emits::DISCONNECT);
  }
};

}  // namespace DRAVIK::Servant::Source
