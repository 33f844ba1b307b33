#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/header/members.hpp"
#include "dravik/servant/plan.hpp"
#include "dravik/servant/signatures/home.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Header {

// The servant of a home, and the function that creates it.
class HomeEmitter final : private Emitter {
 public:
  HomeEmitter(const EmitterContext& outer, const Block& block)
      : Emitter(outer, home_placeholders(*block.home, block.composition->name().str()), *block.home,
                "${glue}::${class}"),
        block_(block) {}

  void emit() const {
    open_glue_namespace();
    if (block_.has_home_class) {
      open_servant_class();
      public_operations(*block_.home);
      protected_members();
    }
    declare(Home::CREATOR, NOT_A_MEMBER);
    close_block();
  }

 private:
  void public_operations(SemanticGraph::Home& home) const {
    write(R"(
      ${class} (
      ${executor}_ptr _vesk_exe,
      ::VESK::Session_Container *_vesk_c);


      virtual ~${class} (void);


    )");

    write("// Home factory and other operations.\n\n");
    walk_definitions(home, OperationEmitter(context_));

    write("// Attribute operations.\n\n");
    walk_definitions(home, AttributeEmitter(context_));

    write("// Operations for keyless home interface.\n\n");
    declare(Home::CREATE_COMPONENT);

    write("// Operations for implicit home interface.\n\n");
    declare(Home::CREATE);

    write("// Operations for CCMHome interface.\n\n");
    declare(Home::GET_COMPONENT_DEF);
    declare(Home::GET_HOME_DEF);
    declare(Home::REMOVE_COMPONENT);

    write("// Supported operations.\n\n");
    walk_supported(home, OperationEmitter(context_), AttributeEmitter(context_));
  }

  void protected_members() const {
    write(R"(
      protected:
      // VESK-specific operations.

    )");
    declare(Home::ACTIVATE_COMPONENT, NOT_VIRTUAL);
    declare(Home::PASSIVATE_COMPONENT, NOT_VIRTUAL);

    declare_members(R"(
        protected:
        ${executor}_var
        executor_;


        ::VESK::Session_Container *
        container_;


        ${component_map}
        component_map_;
      };


    )");
  }

  const Block& block_;
};

}  // namespace DRAVIK::Servant::Header
