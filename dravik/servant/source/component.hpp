#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/generic_ports.hpp"
#include "dravik/servant/source/members.hpp"
#include "dravik/servant/source/ports/consumes.hpp"
#include "dravik/servant/source/ports/emits.hpp"
#include "dravik/servant/source/ports/provides.hpp"
#include "dravik/servant/source/ports/publishes.hpp"
#include "dravik/servant/source/ports/uses.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Source {

// The servant of a component.
class ServantEmitter final : private Emitter {
 public:
  ServantEmitter(const EmitterContext& outer, SemanticGraph::Component& component)
      : Emitter(outer, component_placeholders(component)), component_(component) {}

  void emit() const {
    open_glue_namespace();
    constructor();
    destructor();
    port_operations();

    write("// Operations for CCMObject interface.\n\n");
    standard_operations();
    get_all_ports();
    get_component();

    write("// VESK-specific operations.\n\n");
    activate();
    notify_executor(Component::PASSIVATE, "ccm_passivate");
    write(R"(
      ${executor}_ptr
      ${class}::_vesk_executor (void) const
      {
        return this->executor_.in ();
      }

    )");

    write("// Supported operations.\n\n");
    walk_supported(component_, OperationEmitter(context_), AttributeEmitter(context_));

    write("// Component attribute operations.\n\n");
    walk_definitions(component_, AttributeEmitter(context_));
    close_block();
  }

 private:
  void constructor() const {
    write(R"(
      ${class}::${class} (
      ${executor}_ptr _vesk_exe,
      ::Components::CCMHome_ptr _vesk_h,
      ::VESK::Session_Container *_vesk_c)
      : executor_ (${executor}::_duplicate (_vesk_exe)),
      container_ (_vesk_c)
      {
        this->context_ = new ::${composition}::${glue}::${context} (_vesk_h, _vesk_c, this);

    )");
    try_session_component("_vesk_exe", R"(
      _vesk_scom->set_session_context (
      this->context_
      GUB_ENV_ARG_PARAMETER);
    )");
    close_block();
  }

  // The context lets go of the servant and of the component's reference first, so that ccm_remove,
  // and any call through a facet or a consumer from then on, learns that the component is gone.
  void destructor() const {
    write(R"(
      ${class}::~${class} (void)
      {
        ::CORBA::Object_var _vesk_component;

    )");
    write(locked(COMPONENT_LOCK, R"(
      this->context_->servant_ = 0;
      _vesk_component = this->context_->component_._retn ();
    )") + "\n");
    try_session_component("this->executor_.in ()",
                          "_vesk_scom->ccm_remove (GUB_ENV_SINGLE_ARG_PARAMETER);");
    write("this->context_->_remove_ref ();");
    close_block();
  }

  // Runs `statement` if the executor is a session component, and drops what it raises.
  void try_session_component(const std::string& reference, std::string_view statement) const {
    write(R"(
      GUB_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var _vesk_scom =
        ::Components::SessionComponent::_narrow (
        ${reference}
        GUB_ENV_ARG_PARAMETER);
        GUB_TRY_CHECK;

        if (! ::CORBA::is_nil (_vesk_scom.in ()))
        {
    )",
          {{"reference", reference}});
    write(statement);
    write(R"(
        }
      }
      GUB_CATCHANY
      {
      }
      GUB_ENDTRY;

    )");
  }

  void port_operations() const {
    const GenericPortsEmitter generic(context_, component_);
    operations_of<ProvidesEmitter>();
    generic.navigation();
    generic.describe(GenericPorts::EMITTERS);
    operations_of<PublishesEmitter>();
    operations_of<ConsumesEmitter>();
    generic.receptacles();
    operations_of<UsesEmitter>();
    generic.consumers();
    generic.publishers();
    operations_of<EmitsEmitter>();
  }

  template <typename Kind>
  void operations_of() const {
    walk_ports<Kind>(context_, component_, &Kind::servant_operations);
  }

  void standard_operations() const {
    define(Component::GET_COMPONENT_DEF, NO_INTERFACE_REPOSITORY);
    define(Component::GET_CCM_HOME,
           "return this->context_->get_CCM_home (GUB_ENV_SINGLE_ARG_PARAMETER);");
    define(Component::GET_PRIMARY_KEY, "GUB_THROW_RETURN (::Components::NoKeyAvailable (), 0);");
    define(Component::CONFIGURATION_COMPLETE, "// VESK to-do");
    define(Component::REMOVE, "// VESK to-do");
  }

  void get_all_ports() const {
    define(Component::GET_ALL_PORTS, R"(
      ::Components::ComponentPortDescription_var _vesk_retv =
      new ::OBV_Components::ComponentPortDescription;

      ::Components::FacetDescriptions_var _vesk_facets_desc =
      this->get_all_facets (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      ::Components::ReceptacleDescriptions_var _vesk_receptacle_desc =
      this->get_all_receptacles (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      ::Components::ConsumerDescriptions_var _vesk_consumer_desc =
      this->get_all_consumers (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      ::Components::EmitterDescriptions_var _vesk_emitter_desc =
      this->get_all_emitters (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      ::Components::PublisherDescriptions_var _vesk_publisher_desc =
      this->get_all_publishers (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      _vesk_retv->facets (_vesk_facets_desc.in ());
      _vesk_retv->receptacles (_vesk_receptacle_desc.in ());
      _vesk_retv->consumers (_vesk_consumer_desc.in ());
      _vesk_retv->emitters (_vesk_emitter_desc.in ());
      _vesk_retv->publishers (_vesk_publisher_desc.in ());

      return _vesk_retv._retn ();
    )");
  }

  void get_component() const {
    define(GET_COMPONENT, R"(
      ::Components::SessionContext_var _vesk_sc =
      ::Components::SessionContext::_narrow (
      this->context_
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      if (! ::CORBA::is_nil (_vesk_sc.in ()))
      {
        return _vesk_sc->get_CCM_object (GUB_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var _vesk_ec =
      ::Components::EntityContext::_narrow (
      this->context_
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (::CORBA::Object::_nil ());

      if (! ::CORBA::is_nil (_vesk_ec.in ()))
      {
        return _vesk_ec->get_CCM_object (GUB_ENV_SINGLE_ARG_PARAMETER);
      }

      GUB_THROW_RETURN (
      ::CORBA::INTERNAL (),
      ::CORBA::Object::_nil ());
    )");
  }

  // The context learns the component's reference before the executor hears of the activation. An
  // executor that refuses it may have made facets and consumers meanwhile: they go with it.
  void activate() const {
    open_definition(Component::ACTIVATE);
    write(R"(
      ::CORBA::Object_var _vesk_obj =
      this->container_->get_objref (
      this
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK;

      ${component}_var _vesk_component =
      ${component}::_narrow (
      _vesk_obj.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK;

      if (::CORBA::is_nil (_vesk_component.in ()))
      {
        GUB_THROW (::CORBA::INTERNAL ());
      }

    )" + locked(COMPONENT_LOCK, "this->context_->component_ = _vesk_component;\n") +
              R"(
      ::Components::SessionComponent_var _vesk_temp =
      ::Components::SessionComponent::_narrow (
      this->executor_.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK;

      if (::CORBA::is_nil (_vesk_temp.in ()))
      {
        return;
      }

    )",
          {{"component", component_.scoped_name().str()}});
    undoing_on_failure("_vesk_temp->ccm_activate (GUB_ENV_SINGLE_ARG_PARAMETER);\n",
                       uninstall_what_was_made());
    write("GUB_CHECK;\n");
    close_block();
  }

  // Takes the component's reference out of the context, so that no facet or consumer is made for it
  // any more, and the facets and consumers that were made out of the servant, and uninstalls them.
  // What the container raises is dropped, for what the activation raised to be passed on as it was.
  std::string uninstall_what_was_made() const {
    std::vector<MadeOnFirstUse> made;
    walk_ports<ProvidesEmitter, ConsumesEmitter>(
        context_, component_, [&made](const auto& port) { made.push_back(port.made()); });
    std::string taken = "_vesk_gone = this->context_->component_._retn ();\n";
    for (std::size_t index = 0; index < made.size(); ++index) {
      taken += "_vesk_made[" + std::to_string(index) + "] = this->" + made[index].member +
               "._retn ();\n";
    }
    if (made.empty()) {
      return "::CORBA::Object_var _vesk_gone;\n" + locked(COMPONENT_LOCK, taken) + "\n";
    }
    const std::string count = std::to_string(made.size());
    return "::CORBA::Object_var _vesk_gone;\n::CORBA::Object_var _vesk_made[" + count + "];\n\n" +
           locked(COMPONENT_LOCK, taken) + R"(
      for (int _vesk_i = 0; _vesk_i < )" +
           count + R"(; ++_vesk_i)
      {
        if (! ::CORBA::is_nil (_vesk_made[_vesk_i].in ()))
        {
    )" + uninstall_dropping_exceptions("_vesk_made[_vesk_i].in ()") +
           "}\n}\n\n";
  }

  void notify_executor(const Signature& signature, const std::string& callback) const {
    define(signature, R"(
      ::Components::SessionComponent_var _vesk_temp =
      ::Components::SessionComponent::_narrow (
      this->executor_.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK;

      if (! ::CORBA::is_nil (_vesk_temp.in ()))
      {
        _vesk_temp->${callback} (GUB_ENV_SINGLE_ARG_PARAMETER);
      }
    )",
           {{"callback", callback}});
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Source
