#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/header/generic_ports.hpp"
#include "dravik/servant/header/members.hpp"
#include "dravik/servant/header/ports/consumes.hpp"
#include "dravik/servant/header/ports/emits.hpp"
#include "dravik/servant/header/ports/provides.hpp"
#include "dravik/servant/header/ports/publishes.hpp"
#include "dravik/servant/header/ports/uses.hpp"
#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Header {

// The servant of a component.
class ServantEmitter final : private Emitter {
 public:
  ServantEmitter(const EmitterContext& outer, SemanticGraph::Component& component)
      : Emitter(outer, component_placeholders(component), component, "${glue}::${class}"),
        component_(component) {}

  void emit() const {
    open_glue_namespace();
    open_servant_class();
    write(R"(
      ${class} (
      ${executor}_ptr _vesk_executor,
      ::Components::CCMHome_ptr _vesk_home,
      ::VESK::Session_Container *_vesk_c);


      virtual ~${class} (void);


    )");

    write("// Supported operations.\n\n");
    walk_supported(component_, OperationEmitter(context_), AttributeEmitter(context_));

    write("// Public port operations.\n\n");
    walk_ports<ProvidesEmitter, UsesEmitter, EmitsEmitter, PublishesEmitter, ConsumesEmitter>(
        context_, component_, [](const auto& port) { port.servant_operations(); });

    write("// Component attribute operations.\n\n");
    walk_definitions(component_, AttributeEmitter(context_));

    GenericPortsEmitter(context_).emit();
    standard_operations();
    data_members();
    close_block();
  }

 private:
  void standard_operations() const {
    write("// Operations for CCMObject interface.\n\n");
    declare(Component::GET_COMPONENT_DEF);
    declare(Component::GET_CCM_HOME);
    declare(Component::GET_PRIMARY_KEY);
    declare(Component::CONFIGURATION_COMPLETE);
    declare(Component::REMOVE);
    declare(Component::GET_ALL_PORTS, NO_BLANK_AFTER_NAME);

    write("// Get component implementation.");
    declare(GET_COMPONENT);

    write("// VESK-specific operations.\n\n");
    declare(Component::ACTIVATE, NOT_VIRTUAL);
    declare(Component::PASSIVATE, NOT_VIRTUAL);

    // For the home, to know which component serves an executor.
    declare_members(R"(
      ${executor}_ptr
      _vesk_executor (void) const;


    )");
  }

  void data_members() const {
    declare_members(R"(
      protected:
      ${executor}_var
      executor_;


      ::${composition}::${glue}::${context} *
      context_;


      ::VESK::Session_Container *
      container_;

    )");
    walk_ports<ProvidesEmitter, ConsumesEmitter>(context_, component_,
                                                 [](const auto& port) { port.servant_members(); });
    write("};");
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Header
