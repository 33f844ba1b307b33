#pragma once

#include <utility>

#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/ports/first_use.hpp"

namespace DRAVIK::Servant::Source {

// The servant that receives the events of one port.
class ConsumerEmitter final : private Emitter {
 public:
  ConsumerEmitter(const EmitterContext& outer, const SemanticGraph::Consumer& port)
      : Emitter(outer,
                {{"class", servant_class(*port.enclosing_scope()) + "::" + consumer_class(port)},
                 {"consumer", consumer_class(port)}}) {}

  void emit() const {
    write(R"(
      ${class}::${consumer} (
      ${executor}_ptr _vesk_executor,
      ${executor}_Context_ptr _vesk_c)
      : executor_ (${executor}::_duplicate (_vesk_executor)),
      ctx_ (${executor}_Context::_duplicate (_vesk_c))
      {
      }

      ${class}::~${consumer} (void)
      {
      }

    )");

    define(GET_COMPONENT, "return this->ctx_->get_CCM_object (GUB_ENV_SINGLE_ARG_PARAMETER);");

    define(Consumes::PUSH, R"(
      this->executor_->push_${port} (
      _vesk_evt
      GUB_ENV_ARG_PARAMETER);
    )");

    // A downcast adds no reference, so its result must not go into a _var.
    write("// Inherited from ::Components::EventConsumerBase.");
    define(Consumes::PUSH_EVENT, R"(
      ${type} *_vesk_ev_type =
      ${type}::_downcast (_vesk_ev);

      if (_vesk_ev_type != 0)
      {
        this->push_${type_name} (
        _vesk_ev_type
        GUB_ENV_ARG_PARAMETER);

        return;
      }

      GUB_THROW (::Components::BadEventType ());
    )");
  }
};

// An event sink.
class ConsumesEmitter final : public PortEmitter<SemanticGraph::Consumer> {
 public:
  using PortEmitterBase::PortEmitterBase;

  // The consumer's servant is made when the consumer is first asked for.
  void servant_operations() const {
    ConsumerEmitter(context_, port_).emit();
    Placeholders placeholders = made().placeholders();
    placeholders.push_back({"consumer", consumer_class(port_)});
    define(Consumes::GET_CONSUMER, made_on_first_use(R"(
      ::${composition}::${glue}::${class}::${consumer} *_vesk_svt =
      new ::${composition}::${glue}::${class}::${consumer} (
      this->executor_.in (),
      this->context_);
    )"),
           std::move(placeholders));
  }

  MadeOnFirstUse made() const {
    return {"consumes_" + port_.name().str() + "_",
            port_.belongs()->type().scoped_name().str() + "Consumer"};
  }

  void get_consumer_branch() const {
    write("return this->get_consumer_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);");
  }
};

}  // namespace DRAVIK::Servant::Source
