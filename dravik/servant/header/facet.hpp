#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/header/members.hpp"
#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Header {

// The servant of an interface, for all the ports that provide it.
class FacetEmitter final : private Emitter {
 public:
  FacetEmitter(const EmitterContext& outer, SemanticGraph::Interface& interface)
      : Emitter(outer, servant_placeholders(interface), interface, "${glue}::${class}"),
        interface_(interface) {}

  void emit() const {
    open_glue_namespace();
    open_servant_class();
    write(R"(
      ${class} (
      ${executor}_ptr _vesk_executor,
      ::Components::CCMContext_ptr _vesk_ctx);

      virtual ~${class} (void);

    )");
    walk_interface(interface_, OperationEmitter(context_), AttributeEmitter(context_));

    write("// Get component implementation.");
    declare(GET_COMPONENT, COMPACT);

    declare_members(R"(
        protected:
        // Facet executor.
        ${executor}_var executor_;

        // Context object.
        ::Components::CCMContext_var ctx_;
      };
    )");
    close_block();
  }

 private:
  SemanticGraph::Interface& interface_;
};

}  // namespace DRAVIK::Servant::Header
