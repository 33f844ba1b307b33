#pragma once

#include <string_view>

#include "dravik/servant/signatures/context.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/ports/emits.hpp"
#include "dravik/servant/source/ports/publishes.hpp"
#include "dravik/servant/source/ports/uses.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Source {

// The class through which a component's executor reaches the container and its own connections.
class ContextEmitter final : private Emitter {
 public:
  ContextEmitter(const EmitterContext& outer, SemanticGraph::Component& component)
      : Emitter(outer, context_placeholders(component)), component_(component) {}

  void emit() const {
    open_glue_namespace();
    constructor();
    define_empty_destructor();

    write("// Operations from ::Components::CCMContext.\n\n");
    standard_operations();

    write("// Operations from ::Components::SessionContext interface.\n\n");
    get_ccm_object();

    write(R"(
      // Operations for ${component_name} receptacles and event sources,
      // defined in ${executor}_Context.

    )");
    walk_ports<UsesEmitter, EmitsEmitter, PublishesEmitter>(
        context_, component_, [](const auto& port) { port.context_operations(); });

    write(R"(
      // VESK-specific.

      ::VESK::Session_Container *
      ${class}::_vesk_the_Container (void) const
      {
        return this->container_;
      }

    )");
    define(Context::NARROW,
           "return dynamic_cast< ::${composition}::${glue}::${class} *> (_vesk_p);");
    close_block();
  }

 private:
  void constructor() const {
    write(R"(
      ${class}::${class} (
      ::Components::CCMHome_ptr _vesk_home,
      ::VESK::Session_Container *_vesk_c,
      ::${composition}::${glue}::${servant} *_vesk_sv)
      : home_ (::Components::CCMHome::_duplicate (_vesk_home)),
      container_ (_vesk_c),
      servant_ (_vesk_sv)
      {
      }

    )");
  }

  void standard_operations() const {
    constexpr std::string_view NO_ANSWER = "GUB_THROW_RETURN (::CORBA::NO_IMPLEMENT (), 0);";

    define(Context::GET_CALLER_PRINCIPAL, R"(
      GUB_THROW_RETURN (
      ::CORBA::NO_IMPLEMENT (),
      ::Components::Principal::_nil ());
    )");
    define(Context::GET_CCM_HOME, "return ::Components::CCMHome::_duplicate (this->home_.in ());");
    define(Context::GET_ROLLBACK_ONLY, NO_ANSWER);
    define(Context::GET_USER_TRANSACTION, R"(
      GUB_THROW_RETURN (
      ::CORBA::NO_IMPLEMENT (),
      ::Components::Transaction::UserTransaction::_nil ());
    )");
    define(Context::IS_CALLER_IN_ROLE.with_parameters({"const char * /* role */"}), NO_ANSWER);
    define(Context::SET_ROLLBACK_ONLY, "GUB_THROW (::CORBA::NO_IMPLEMENT ());");
  }

  // Facets and consumers keep the context alive beyond its servant, which then clears `servant_`
  // and `component_`. The servant's activation asks first, before any client can, so that no later
  // call needs the servant, which may be going by then.
  void get_ccm_object() const {
    define(Context::GET_CCM_OBJECT, R"(
      ${component}_var _vesk_component;
      ::${composition}::${glue}::${servant} *_vesk_servant = 0;

    )" + locked("this->lock_", R"(
      _vesk_component = ${component}::_duplicate (this->component_.in ());
      _vesk_servant = this->servant_;
    )") + R"(
      if (! ::CORBA::is_nil (_vesk_component.in ()))
      {
        return _vesk_component._retn ();
      }

      if (_vesk_servant == 0)
      {
        GUB_THROW_RETURN (
        ::CORBA::OBJECT_NOT_EXIST (),
        ::CORBA::Object::_nil ());
      }

      ::CORBA::Object_var _vesk_obj =
      this->container_->get_objref (
      _vesk_servant
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      _vesk_component =
      ${component}::_narrow (
      _vesk_obj.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      if (::CORBA::is_nil (_vesk_component.in ()))
      {
        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ::CORBA::Object::_nil ());
      }

    )" + locked("this->lock_", R"(
      if (::CORBA::is_nil (this->component_.in ()))
      {
        this->component_ = _vesk_component;
      }
    )") + R"(
      return _vesk_component._retn ();
    )");
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Source
