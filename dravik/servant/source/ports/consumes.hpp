#pragma once

#include "dravik/servant/signatures/component.hpp"
#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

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
      ${executor}_ptr executor,
      ${executor}_Context_ptr c)
      : executor_ (${executor}::_duplicate (executor)),
      ctx_ (${executor}_Context::_duplicate (c))
      {
      }

      ${class}::~${consumer} (void)
      {
      }

    )");

    define(GET_COMPONENT, "return this->ctx_->get_CCM_object (GUB_ENV_SINGLE_ARG_PARAMETER);");

    define(Consumes::PUSH, R"(
      this->executor_->push_${port} (
      evt
      GUB_ENV_ARG_PARAMETER);
    )");

    // A downcast adds no reference, so its result must not go into a _var.
    write("// Inherited from ::Components::EventConsumerBase.");
    define(Consumes::PUSH_EVENT, R"(
      ${type} *ev_type =
      ${type}::_downcast (ev);

      if (ev_type != 0)
      {
        this->push_${type_name} (
        ev_type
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
    define(Consumes::GET_CONSUMER, R"(
      if (::CORBA::is_nil (this->consumes_${port}_.in ()))
      {
        ::${composition}::${glue}::${class}::${consumer} *svt =
        new ::${composition}::${glue}::${class}::${consumer} (
        this->executor_.in (),
        this->context_);
        ::PortableServer::ServantBase_var safe_servant (svt);

        ::CORBA::Object_var obj =
        this->container_->install_servant (
        svt
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK_RETURN (${type}Consumer::_nil ());

        ${type}Consumer_var eco =
        ${type}Consumer::_narrow (
        obj.in ()
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK_RETURN (${type}Consumer::_nil ());

        this->consumes_${port}_ = eco;
      }

      return ${type}Consumer::_duplicate (this->consumes_${port}_.in ());
    )",
           {{"consumer", consumer_class(port_)}});
  }

  void get_consumer_branch() const {
    write("return this->get_consumer_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);");
  }
};

}  // namespace DRAVIK::Servant::Source
