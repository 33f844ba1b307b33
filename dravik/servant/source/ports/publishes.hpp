#pragma once

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// An event source with any number of subscribers. A subscriber's cookie is its key in a map.
class PublishesEmitter final : public PortEmitter<SemanticGraph::Publisher> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void context_operations() const {
    // A consumer may subscribe or unsubscribe, itself or another, while the event is pushed to it,
    // so the push goes to references of its own to those that were subscribed when it began. What
    // one consumer raises is its own affair, and keeps the event from none of the others.
    define(Publishes::PUSH, R"(
      ::GUB_Active_Map_Manager<
      ${type}Consumer_var> _vesk_consumers;
      ::GUB_Active_Map_Manager_Key _vesk_key;

    )" + locked("this->lock_", R"(
      ::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator _vesk_end =
      this->vesk_publishes_${port}_map_.end ();

      for (::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator _vesk_iter =
      this->vesk_publishes_${port}_map_.begin ();
      _vesk_iter != _vesk_end;
      ++_vesk_iter)
      {
        ::GUB_Active_Map_Manager<
        ${type}Consumer_var>::ENTRY &_vesk_entry = *_vesk_iter;

        _vesk_consumers.bind (_vesk_entry.int_id_, _vesk_key);
      }
    )") + R"(
      ::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator _vesk_end =
      _vesk_consumers.end ();

      for (::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator _vesk_iter =
      _vesk_consumers.begin ();
      _vesk_iter != _vesk_end;
      ++_vesk_iter)
      {
        ::GUB_Active_Map_Manager<
        ${type}Consumer_var>::ENTRY &_vesk_entry = *_vesk_iter;

        GUB_TRY_NEW_ENV
        {
          ${type}Consumer_var _vesk_c =
          ${type}Consumer::_narrow (
          _vesk_entry.int_id_.in ()
          GUB_ENV_ARG_PARAMETER);
          GUB_TRY_CHECK;

          _vesk_entry.int_id_->push_${type_name} (
          _vesk_ev
          GUB_ENV_ARG_PARAMETER);
          GUB_TRY_CHECK;
        }
        GUB_CATCHANY
        {
        }
        GUB_ENDTRY;
      }
    )");

    define(Publishes::SUBSCRIBE, R"(
      if (::CORBA::is_nil (_vesk_c))
      {
        GUB_THROW_RETURN (::CORBA::BAD_PARAM (), 0);
      }

      ${type}Consumer_var _vesk_sub =
      ${type}Consumer::_duplicate (_vesk_c);

      ::GUB_Active_Map_Manager_Key _vesk_key;

    )" + locked("this->lock_", R"(
      this->vesk_publishes_${port}_map_.bind (_vesk_sub.in (), _vesk_key);
    )") + R"(
      _vesk_sub._retn ();

      ::Components::Cookie_var _vesk_retv = new ::VESK::Map_Key_Cookie (_vesk_key);
      return _vesk_retv._retn ();
    )");

    // The consumer passes to the caller, so one client alone gets it back for its cookie.
    define(Publishes::UNSUBSCRIBE, R"(
      ${type}Consumer_var _vesk_retv;
      ::GUB_Active_Map_Manager_Key _vesk_key;

      if (_vesk_ck == 0 || ::VESK::Map_Key_Cookie::extract (_vesk_ck, _vesk_key) == -1)
      {
        GUB_THROW_RETURN (
        ::Components::InvalidConnection (),
        ${type}Consumer::_nil ());
      }

    )" + locked("this->lock_", R"(
      if (this->vesk_publishes_${port}_map_.unbind (_vesk_key, _vesk_retv) != 0)
      {
        GUB_THROW_RETURN (
        ::Components::InvalidConnection (),
        ${type}Consumer::_nil ());
      }
    )") + R"(
      return _vesk_retv._retn ();
    )");
  }

  void servant_operations() const {
    forward_to_context(Publishes::SUBSCRIBE);
    forward_to_context(Publishes::UNSUBSCRIBE);
  }

  void subscribe_branch() const {
    write(R"(
      ${type}Consumer_var _vesk_consumer =
      ${type}Consumer::_narrow (
      _vesk_subscriber
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      if (::CORBA::is_nil (_vesk_consumer.in ()))
      {
        GUB_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      return this->subscribe_${port} (
      _vesk_consumer.in ()
      GUB_ENV_ARG_PARAMETER);
    )");
  }

  void unsubscribe_branch() const {
    write(R"(
      return this->unsubscribe_${port} (
      _vesk_ck
      GUB_ENV_ARG_PARAMETER);
    )");
  }
};

}  // namespace DRAVIK::Servant::Source
