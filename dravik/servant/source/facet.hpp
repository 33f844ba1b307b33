#pragma once

#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/members.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Source {

// The servant of an interface, for all the ports that provide it.
class FacetEmitter final : private Emitter {
 public:
  FacetEmitter(const EmitterContext& outer, SemanticGraph::Interface& interface)
      : Emitter(outer, servant_placeholders(interface)), interface_(interface) {}

  void emit() const {
    open_glue_namespace();
    write(R"(
      ${class}::${class} (
      ${executor}_ptr _vesk_executor,
      ::Components::CCMContext_ptr _vesk_c)
      : executor_ (${executor}::_duplicate (_vesk_executor)),
      ctx_ (::Components::CCMContext::_duplicate (_vesk_c))
      {
      }

    )");
    define_empty_destructor();
    walk_interface(interface_, OperationEmitter(context_), AttributeEmitter(context_));
    get_component();
    close_block();
  }

 private:
  void get_component() const {
    define(GET_COMPONENT, R"(
      ::Components::SessionContext_var _vesk_sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      if (! ::CORBA::is_nil (_vesk_sc.in ()))
      {
        return _vesk_sc->get_CCM_object (
        GUB_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var _vesk_ec =
      ::Components::EntityContext::_narrow (
      this->ctx_.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      if (! ::CORBA::is_nil (_vesk_ec.in ()))
      {
        return _vesk_ec->get_CCM_object (
        GUB_ENV_SINGLE_ARG_PARAMETER);
      }

      GUB_THROW_RETURN (::CORBA::INTERNAL (), 0);
    )");
  }

  SemanticGraph::Interface& interface_;
};

}  // namespace DRAVIK::Servant::Source
