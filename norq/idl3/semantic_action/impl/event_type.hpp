/*
 * Records event types by reusing the value type action with the node classes of event types; no
 * method needs a version of its own here.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/value_type.hpp"
#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

class EventType final
    : public ValueTypeBase<SemanticGraph::EventType, SemanticGraph::AbstractEventType,
                           SemanticGraph::ConcreteEventType, SemanticAction::EventType> {
 public:
  explicit EventType(Context& context) : ValueTypeBase(context, "eventtype") {}
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
