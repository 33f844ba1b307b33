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
      ${type}Consumer_var> consumers;
      ::GUB_Active_Map_Manager_Key key;

      ::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator end =
      this->vesk_publishes_${port}_map_.end ();

      for (::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator iter =
      this->vesk_publishes_${port}_map_.begin ();
      iter != end;
      ++iter)
      {
        ::GUB_Active_Map_Manager<
        ${type}Consumer_var>::ENTRY &entry = *iter;

        consumers.bind (entry.int_id_, key);
      }

      end = consumers.end ();

      for (::GUB_Active_Map_Manager<
      ${type}Consumer_var>::iterator iter =
      consumers.begin ();
      iter != end;
      ++iter)
      {
        ::GUB_Active_Map_Manager<
        ${type}Consumer_var>::ENTRY &entry = *iter;

        GUB_TRY_NEW_ENV
        {
          ${type}Consumer_var c =
          ${type}Consumer::_narrow (
          entry.int_id_.in ()
          GUB_ENV_ARG_PARAMETER);
          GUB_TRY_CHECK;

          entry.int_id_->push_${type_name} (
          ev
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
      if (::CORBA::is_nil (c))
      {
        GUB_THROW_RETURN (::CORBA::BAD_PARAM (), 0);
      }

      ${type}Consumer_var sub =
      ${type}Consumer::_duplicate (c);

      ::GUB_Active_Map_Manager_Key key;
      this->vesk_publishes_${port}_map_.bind (sub.in (), key);
      sub._retn ();

      ::Components::Cookie_var retv = new ::VESK::Map_Key_Cookie (key);
      return retv._retn ();
    )");

    define(Publishes::UNSUBSCRIBE, R"(
      ${type}Consumer_var retv;
      ::GUB_Active_Map_Manager_Key key;

      if (ck == 0 || ::VESK::Map_Key_Cookie::extract (ck, key) == -1)
      {
        GUB_THROW_RETURN (
        ::Components::InvalidConnection (),
        ${type}Consumer::_nil ());
      }


      if (this->vesk_publishes_${port}_map_.unbind (key, retv) != 0)
      {
        GUB_THROW_RETURN (
        ::Components::InvalidConnection (),
        ${type}Consumer::_nil ());
      }

      return retv._retn ();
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
      subscribe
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
      ck
      GUB_ENV_ARG_PARAMETER);
    )");
  }
};

}  // namespace DRAVIK::Servant::Source
