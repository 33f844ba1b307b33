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

  // The servant's activation gives the context the component's reference, and the servant takes
  // it back as it goes; facets and consumers, which keep the context alive beyond its servant,
  // learn then that the component is gone. So the context never asks for the servant, which may be
  // going.
  void get_ccm_object() const {
    define(Context::GET_CCM_OBJECT, locked("this->lock_", R"(
      if (! ::CORBA::is_nil (this->component_.in ()))
      {
        return ${component}::_duplicate (
        this->component_.in ());
      }
    )") + R"(
      GUB_THROW_RETURN (
      ::CORBA::OBJECT_NOT_EXIST (),
      ::CORBA::Object::_nil ());
    )");
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Source
