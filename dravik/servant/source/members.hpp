#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "dravik/servant/signatures/home.hpp"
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
// a component of the home already serves, which is the component that it then returns. What the
// home's executor or the activation raises beside system exceptions and what the operation
// declares, the client gets as the failure that the operation declares, or else as INTERNAL; the
// activation has left nothing of the component behind by then.
class FactoryEmitter final : public Traversal::Node<SemanticGraph::HomeFactory>,
                             public Traversal::Node<SemanticGraph::HomeFinder>,
                             private Emitter {
 public:
  explicit FactoryEmitter(const EmitterContext& home) : Emitter(home, {}) {}

  void traverse(SemanticGraph::HomeFactory& factory) override {
    const Signature signature = signature_of(factory);
    const std::string failure = failure_of(signature, Home::CREATE_FAILURE_EXCEPTION);
    open_definition(signature);
    obtain_executor(signature, failure);
    return_component(signature, failure);
  }

  // A component that serves the executor is answered with the reference that its servant keeps
  // from its activation. The container is not asked for it: a removal may let the servant go
  // meanwhile, and the client then holds the reference of a removed component, as if the removal
  // had come just after the finder.
  void traverse(SemanticGraph::HomeFinder& finder) override {
    const Signature signature = signature_of(finder);
    const std::string failure = failure_of(signature, Home::FINDER_FAILURE_EXCEPTION);
    open_definition(signature);
    obtain_executor(signature, failure);
    write(R"(
      if (::CORBA::is_nil (_vesk_ec.in ()))
      {
        return ${component}::_nil ();
      }

    )");
    narrow_executor();
    write("${component_servant_var} _vesk_found;\n\n");
    for_each_component(R"(
      if (_vesk_entry.int_id_->_vesk_executor () == _vesk_comp.in ())
      {
        _vesk_entry.int_id_->_add_ref ();
        _vesk_found = _vesk_entry.int_id_;
        break;
      }
    )");
    write(R"(
      if (_vesk_found.in () != 0)
      {
        ::CORBA::Object_var _vesk_obj =
        _vesk_found->_get_component (GUB_ENV_SINGLE_ARG_PARAMETER);
        GUB_CHECK_RETURN (${component}::_nil ());

        return ${component}::_narrow (
        _vesk_obj.in ()
        GUB_ENV_ARG_PARAMETER);
      }

    )");
    activate(signature, failure);
  }

  // The home's own way to a new component, which it asks its executor for in the same way. A home
  // without an executor makes none.
  void create() const {
    const std::string failure = failure_of(Home::CREATE, Home::CREATE_FAILURE_EXCEPTION);
    open_definition(Home::CREATE);
    write(R"(
      if (this->executor_.in () == 0)
      {
        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ${component}::_nil ());
      }

    )");
    obtain_executor(Home::CREATE, failure);
    return_component(Home::CREATE, failure);
  }

 private:
  // The failure that `signature` declares for a component that cannot be made, if it is `declared`.
  static std::string failure_of(const Signature& signature, std::string_view declared) {
    return std::ranges::find(signature.raises, declared) == signature.raises.end()
               ? "::CORBA::INTERNAL ()"
               : std::string(declared) + " ()";
  }

  void obtain_executor(const Signature& signature, const std::string& failure) const {
    write("::Components::EnterpriseComponent_var _vesk_ec;\n\n");
    call_raising(signature, "_vesk_ec =\nthis->executor_->" + forwarding_call(signature),
                 Home::EXECUTOR_RAISES, failure, "${component}::_nil ()");
  }

  void narrow_executor() const {
    write(R"(
      ${component_executor}_var _vesk_comp =
      ${component_executor}::_narrow (
      _vesk_ec.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (${component}::_nil ());

    )");
  }

  // An executor that is not of the component, nil included, is refused by the activation.
  void activate(const Signature& signature, const std::string& failure) const {
    write("${component}_var _vesk_ho;\n\n");
    call_raising(signature,
                 "_vesk_ho =\n"
                 "this->_vesk_activate_component (\n"
                 "_vesk_comp.in ()\n"
                 "GUB_ENV_ARG_PARAMETER);",
                 Home::ACTIVATE_COMPONENT.raises, failure, "${component}::_nil ()");
    write("return _vesk_ho._retn ();\n");
    close_block();
  }

  void return_component(const Signature& signature, const std::string& failure) const {
    narrow_executor();
    activate(signature, failure);
  }
};

}  // namespace DRAVIK::Servant::Source
