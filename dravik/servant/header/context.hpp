#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/header/ports/emits.hpp"
#include "dravik/servant/header/ports/publishes.hpp"
#include "dravik/servant/header/ports/uses.hpp"
#include "dravik/servant/signatures/context.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Header {

// The class through which a component's executor reaches the container and its own connections.
class ContextEmitter final : private Emitter {
 public:
  ContextEmitter(const EmitterContext& outer, SemanticGraph::Component& component)
      : Emitter(outer, context_placeholders(component), component, "${glue}::${class}"),
        component_(component) {}

  void emit() const {
    open_glue_namespace();
    class_head();
    standard_operations();

    write(R"(
      // Operations for ${component_name} receptacles and event sources,
      // defined in ${executor}_Context.

    )");
    ports([](const auto& port) { port.context_operations(); });

    declare_members(R"(
      // VESK-specific.

      ::VESK::Session_Container *
      _vesk_the_Container (void) const;

    )");
    declare(Context::NARROW, {.specifier = "static ", .blank_lines = 1});

    // The filter takes this apostrophe for the start of a literal, which lasts until the quotes of
    // the creator's extern "C". In between it ends no line at a semicolon, so each text there comes
    // out with one blank line less after a semicolon, and needs at least one.
    write(R"(
      protected:
      // Methods that manage this component's connections and consumers.

    )");
    ports([](const auto& port) { port.context_connections(); });

    data_members();
    close_block();
  }

 private:
  void ports(const auto& step) const {
    walk_ports<UsesEmitter, EmitsEmitter, PublishesEmitter>(context_, component_, step);
  }

  // The friend declaration alone would not make the name of the servant known.
  void class_head() const {
    write(R"(
      class ${servant};
      class ${export} ${class}
      : public virtual ${executor}_Context,
      public virtual ::XOV_Local_RefCounted_Object
      {
        public:
        // We will allow the servant glue code we generate to access our state.
        friend class ::${composition}::${glue}::${servant};

        ${class} (
        ::Components::CCMHome_ptr _vesk_home,
        ::VESK::Session_Container *_vesk_c,
        ::${composition}::${glue}::${servant} *_vesk_sv);

        virtual ~${class} (void);

    )");
  }

  void standard_operations() const {
    write("// Operations from ::Components::CCMContext.\n\n");
    declare(Context::GET_CALLER_PRINCIPAL, COMPACT);
    declare(Context::GET_CCM_HOME, COMPACT);
    declare(Context::GET_ROLLBACK_ONLY, COMPACT);
    declare(Context::GET_USER_TRANSACTION, COMPACT);
    declare(Context::IS_CALLER_IN_ROLE, COMPACT);
    declare(Context::SET_ROLLBACK_ONLY, COMPACT);

    write("// Operations from ::Components::SessionContext interface.\n\n");
    declare(Context::GET_CCM_OBJECT, COMPACT);
  }

  void data_members() const {
    write("protected:");
    ports([](const auto& port) { port.context_members(); });
    declare_members(R"(
        ::Components::CCMHome_var home_;


        ::VESK::Session_Container *container_;


        ::${composition}::${glue}::${servant} *servant_;


        ${component}_var component_;


        // Guards what the context and its servant keep of the ports of the component, and the
        // two members above.
        ::GUB_SYNCH_MUTEX lock_;
      };
    )");
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Header
