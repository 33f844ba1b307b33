#pragma once

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// A receptacle, which holds one connection.
class UsesEmitter final : public PortEmitter<SemanticGraph::User> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const {
    define(Uses::GET_CONNECTION.ignoring_environment(), locked("this->lock_", R"(
      return ${type}::_duplicate (
      this->vesk_uses_${port}_.in ());
    )"));

    define(Uses::CONNECT, locked("this->lock_", R"(
      if (! ::CORBA::is_nil (this->vesk_uses_${port}_.in ()))
      {
        GUB_THROW (::Components::AlreadyConnected ());
      }

      if (::CORBA::is_nil (_vesk_c))
      {
        GUB_THROW (::Components::InvalidConnection ());
      }

      this->vesk_uses_${port}_ =
      ${type}::_duplicate (_vesk_c);
    )"));

    // The connection passes to the caller, so one client alone gets it back.
    define(Uses::DISCONNECT, locked("this->lock_", R"(
      if (::CORBA::is_nil (this->vesk_uses_${port}_.in ()))
      {
        GUB_THROW_RETURN (
        ::Components::NoConnection (),
        ${type}::_nil ());
      }

      return this->vesk_uses_${port}_._retn ();
    )"));
  }

  void servant_operations() const {
    forward_to_context(Uses::CONNECT);
    forward_to_context(Uses::DISCONNECT);
    forward_to_context(Uses::GET_CONNECTION);
  }

  void connect_branch() const {
    write(R"(
      ${type}_var _vesk_conn =
      ${type}::_narrow (
      _vesk_connection
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      if (::CORBA::is_nil (_vesk_conn.in ()))
      {
        GUB_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      // Simplex connect.
      this->connect_${port} (
      _vesk_conn.in ()
      GUB_ENV_ARG_PARAMETER);

      return 0;
    )");
  }

  void disconnect_branch() const {
    write(R"(
      // Simplex disconnect.
      return this->disconnect_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);
    )");
  }
};

}  // namespace DRAVIK::Servant::Source
