#pragma once

#include "dravik/servant/signatures/members.hpp"
#include "dravik/servant/source/emitter.hpp"

// The operations and attributes that the source declares, as members of the class that `outer` is
// for. Each hands its call on to the executor.

namespace DRAVIK::Servant::Source {

class OperationEmitter final : public Traversal::Node<SemanticGraph::Operation>, private Emitter {
 public:
  explicit OperationEmitter(const EmitterContext& outer) : Emitter(outer, {}) {}

  void traverse(SemanticGraph::Operation& operation) override {
    forward_to_executor(signature_of(operation));
  }
};

class AttributeEmitter final : public Traversal::Node<SemanticGraph::ReadAttribute>,
                               public Traversal::Node<SemanticGraph::ReadWriteAttribute>,
                               private Emitter {
 public:
  explicit AttributeEmitter(const EmitterContext& outer) : Emitter(outer, {}) {}

  void traverse(SemanticGraph::ReadAttribute& attribute) override {
    forward_to_executor(getter_of(attribute));
  }

  void traverse(SemanticGraph::ReadWriteAttribute& attribute) override {
    forward_to_executor(getter_of(attribute));

    Signature setter = setter_of(attribute);
    setter.parameters.front() += ' ' + attribute.name().str();
    forward_to_executor(setter);
  }
};

// An executor's factory or finder returns a component's executor, where the client is due a
// reference to the component. Only a finder may come back with nothing, or with an executor that
// a component of the home already serves, which is the component that it then returns.
class FactoryEmitter final : public Traversal::Node<SemanticGraph::HomeFactory>,
                             public Traversal::Node<SemanticGraph::HomeFinder>,
                             private Emitter {
 public:
  explicit FactoryEmitter(const EmitterContext& home) : Emitter(home, {}) {}

  void traverse(SemanticGraph::HomeFactory& factory) override {
    obtain_executor(signature_of(factory));
    return_component();
  }

  void traverse(SemanticGraph::HomeFinder& finder) override {
    obtain_executor(signature_of(finder));
    write(R"(
      if (::CORBA::is_nil (_vesk_comp.in ()))
      {
        return ${component}::_nil ();
      }

    )");
    for_each_component(R"(
      if (_vesk_entry.int_id_->_vesk_executor () == _vesk_comp.in ())
      {
        ::CORBA::Object_var _vesk_obj =
        this->container_->get_objref (
        _vesk_entry.int_id_
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK_RETURN (${component}::_nil ());

        return ${component}::_narrow (
        _vesk_obj.in ()
        GUB_ENV_ARG_PARAMETER);
      }
    )");
    return_component();
  }

 private:
  void obtain_executor(const Signature& signature) const {
    open_definition(signature);
    write(R"(
      ::Components::EnterpriseComponent_var _vesk_ec =
      this->executor_->${call}
      GUB_CHECK_RETURN (${component}::_nil ());

      ${component_executor}_var _vesk_comp =
      ${component_executor}::_narrow (
      _vesk_ec.in ()
      GUB_ENV_ARG_PARAMETER);

      GUB_CHECK_RETURN (${component}::_nil ());

    )",
          {{"call", forwarding_call(signature)}});
  }

  void return_component() const {
    write(R"(
      return this->_vesk_activate_component (
      _vesk_comp.in ()
      GUB_ENV_ARG_PARAMETER);
    )");
    close_block();
  }
};

}  // namespace DRAVIK::Servant::Source
