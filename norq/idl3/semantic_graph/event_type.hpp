/*
 * Makes event types a kind of value type, so code that takes a ValueType accepts an event type as
 * well.
 */
#pragma once

#include "norq/idl3/semantic_graph/elements.hpp"

namespace NORQ::IDL3::SemanticGraph {

class EventType : public Introspected<EventType, ValueType> {};

class AbstractEventType : public Introspected<AbstractEventType, EventType, AbstractValueType> {};
class ConcreteEventType : public Introspected<ConcreteEventType, EventType, ConcreteValueType> {};

}  // namespace NORQ::IDL3::SemanticGraph
