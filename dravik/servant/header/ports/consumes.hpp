#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/signatures/ports.hpp"

namespace DRAVIK::Servant::Header {

// The servant that receives the events of one port.
class ConsumerEmitter final : private Emitter {
 public:
  ConsumerEmitter(const EmitterContext& outer, const SemanticGraph::Consumer& port)
      : Emitter(outer,
                {{"class", consumer_class(port)},
                 {"skeleton", skeleton_class(port.belongs()->type()) + "Consumer"}},
                port, "${class}") {}

  void emit() const {
    write("// Servant class for the ${port} consumer.");
    open_servant_class();
    write(R"(
      ${class} (
      ${executor}_ptr _vesk_executor,
      ${executor}_Context_ptr _vesk_c);


      virtual ~${class} (void);


    )");
    declare(Consumes::PUSH);

    write("// Inherited from ::Components::EventConsumerBase.");
    declare(Consumes::PUSH_EVENT, {.opening = " ("});

    write("// Get component implementation.");
    declare(GET_COMPONENT);

    declare_members(R"(
        protected:
        ${executor}_var
        executor_;


        ${executor}_Context_var
        ctx_;
      };


    )");
  }
};

// An event sink.
class ConsumesEmitter final : public PortEmitter<SemanticGraph::Consumer> {
 public:
  using PortEmitterBase::PortEmitterBase;

  void servant_operations() const {
    ConsumerEmitter(context_, port_).emit();
    declare(Consumes::GET_CONSUMER);
  }

  void servant_members() const {
    declare_members(R"(
      ${type}Consumer_var
      consumes_${port}_;

    )");
  }
};

}  // namespace DRAVIK::Servant::Header
