#pragma once

#include "norq/idl3/semantic_graph/elements.hpp"

namespace NORQ::IDL3::SemanticGraph {

// `provides` and `uses`: instances of an interface.
class Provider : public Introspected<Provider, Nameable, Instance> {};
class User : public Introspected<User, Nameable, Instance> {};

// `publishes`, `emits` and `consumes`: instances of an event type.
class Publisher : public Introspected<Publisher, Nameable, Instance> {};
class Emitter : public Introspected<Emitter, Nameable, Instance> {};
class Consumer : public Introspected<Consumer, Nameable, Instance> {};

}  // namespace NORQ::IDL3::SemanticGraph
