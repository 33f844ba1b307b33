#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/generic_ports.hpp"

namespace DRAVIK::Servant::Header {

// The operations of a component's servant that take a port by its name, or describe the ports.
class GenericPortsEmitter final : private Emitter {
 public:
  explicit GenericPortsEmitter(const EmitterContext& servant) : Emitter(servant, {}) {}

  void emit() const {
    using namespace GenericPorts;

    write("// Operations for Navigation interface.\n\n");
    declare(PROVIDE_FACET);
    declare(FACETS.get_all);
    declare(FACETS.get_named);
    declare(SAME_COMPONENT);

    write("// Operations for Receptacles interface.\n\n");
    declare(CONNECT);
    declare(DISCONNECT);
    declare(GET_CONNECTIONS);
    declare(RECEPTACLES.get_all);
    declare(RECEPTACLES.get_named);

    write("// Operations for Events interface.\n\n");
    declare(GET_CONSUMER);
    declare(SUBSCRIBE);
    declare(UNSUBSCRIBE);
    declare(CONNECT_CONSUMER);
    declare(DISCONNECT_CONSUMER);
    declare(CONSUMERS.get_all);
    declare(CONSUMERS.get_named);
    declare(EMITTERS.get_all);
    declare(EMITTERS.get_named, NO_BLANK_AFTER_NAME);
    declare(PUBLISHERS.get_all);
    declare(PUBLISHERS.get_named, NO_BLANK_AFTER_NAME);
  }
};

}  // namespace DRAVIK::Servant::Header
