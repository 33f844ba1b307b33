#pragma once

#include <string>
#include <string_view>

#include "dravik/servant/signatures/generic_ports.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/ports/consumes.hpp"
#include "dravik/servant/source/ports/provides.hpp"
#include "dravik/servant/source/ports/publishes.hpp"
#include "dravik/servant/source/ports/uses.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Source {

// The operations of a component's servant that take a port by its name, or describe the ports.
class GenericPortsEmitter final : private Emitter {
 public:
  GenericPortsEmitter(const EmitterContext& servant, SemanticGraph::Component& component)
      : Emitter(servant, {}), component_(component) {}

  void navigation() const {
    write("// Operations for Navigation interface.\n\n");
    open_definition(GenericPorts::PROVIDE_FACET);
    dispatch("_vesk_name", &ProvidesEmitter::provide_facet_branch, NO_OBJECT, R"(
      GUB_THROW_RETURN (
      ::CORBA::BAD_PARAM (),
      ::CORBA::Object::_nil ());
    )");

    describe(GenericPorts::FACETS);

    define(GenericPorts::SAME_COMPONENT, R"(
      if (::CORBA::is_nil (_vesk_object_ref))
      {
        GUB_THROW_RETURN (::CORBA::BAD_PARAM (), 0);
      }

      ::CORBA::Object_var _vesk_the_other =
      _vesk_object_ref->_get_component (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      ::CORBA::Object_var _vesk_me =
      this->context_->get_CCM_object (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      return _vesk_me->_is_equivalent (
      _vesk_the_other.in ()
      GUB_ENV_ARG_PARAMETER);
    )");
  }

  void receptacles() const {
    using namespace GenericPorts;

    open_definition(CONNECT);
    write(R"(
      // If the component has no receptacles, this will be unused.
      GUB_UNUSED_ARG (_vesk_connection);

    )");
    dispatch("_vesk_name", &UsesEmitter::connect_branch, NO_COOKIE);

    open_definition(
        DISCONNECT.with_parameters({"const char *_vesk_name", "::Components::Cookie * /* ck */"}));
    dispatch("_vesk_name", &UsesEmitter::disconnect_branch, NO_OBJECT);

    define(GET_CONNECTIONS.with_parameters({"const char * /* name */"}), NOT_IMPLEMENTED);
    describe(RECEPTACLES);
  }

  // An emits port cannot be connected by its name.
  void consumers() const {
    using namespace GenericPorts;

    open_definition(GET_CONSUMER);
    dispatch("_vesk_sink_name", &ConsumesEmitter::get_consumer_branch, NO_CONSUMER);

    define(CONNECT_CONSUMER.with_parameters({"const char * /* emitter_name */",
                                             "::Components::EventConsumerBase_ptr /*consumer*/"}),
           "GUB_THROW (::CORBA::NO_IMPLEMENT ());");
    define(DISCONNECT_CONSUMER.with_parameters({"const char * /* source_name */"}),
           NOT_IMPLEMENTED);
    describe(CONSUMERS);
  }

  void publishers() const {
    using namespace GenericPorts;

    open_definition(SUBSCRIBE);
    write(R"(
      // Just in case there are no if blocks
      GUB_UNUSED_ARG (_vesk_subscriber);

    )");
    dispatch("_vesk_publisher_name", &PublishesEmitter::subscribe_branch, NO_COOKIE);

    open_definition(UNSUBSCRIBE);
    write(R"(
      // Just in case there are no if blocks
      GUB_UNUSED_ARG (_vesk_ck);

    )");
    dispatch("_vesk_publisher_name", &PublishesEmitter::unsubscribe_branch, NO_CONSUMER);

    describe(PUBLISHERS);
  }

  void describe(const GenericPorts::Descriptions& descriptions) const {
    define(descriptions.get_all, NOT_IMPLEMENTED);
    define(descriptions.get_named, NOT_IMPLEMENTED);
  }

 private:
  static constexpr std::string_view NOT_IMPLEMENTED =
      "GUB_THROW_RETURN (::CORBA::NO_IMPLEMENT (), 0);";

  // How a name is refused, by the result of the operation.
  static constexpr std::string_view NO_COOKIE =
      "GUB_THROW_RETURN (::Components::InvalidName (), 0);";
  static constexpr std::string_view NO_OBJECT = R"(
    GUB_THROW_RETURN (
    ::Components::InvalidName (),
    ::CORBA::Object::_nil ());
  )";
  static constexpr std::string_view NO_CONSUMER = R"(
    GUB_THROW_RETURN (
    ::Components::InvalidName (),
    ::Components::EventConsumerBase::_nil ());
  )";

  // Ends the open definition with a `branch` for each port of one kind, which is taken when the
  // parameter `key` holds the port's name. A null pointer is refused like an unknown name, unless
  // `null_refusal` is given.
  template <typename Kind>
  void dispatch(const std::string& key, void (Kind::*branch)() const, std::string_view refusal,
                std::string_view null_refusal = {}) const {
    write("if (" + key + " == 0)\n{");
    write(null_refusal.empty() ? refusal : null_refusal);
    close_block();

    walk_ports<Kind>(context_, component_, [&](const Kind& port) {
      write("if (::GUB_OS::strcmp (" + key + ", \"" + port.name().str() + "\") == 0)\n{");
      (port.*branch)();
      close_block();
    });

    write(refusal);
    close_block();
  }

  SemanticGraph::Component& component_;
};

}  // namespace DRAVIK::Servant::Source
