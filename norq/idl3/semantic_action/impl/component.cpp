/*
 * Turns the calls for a component into graph nodes and edges: a begin call declares the component,
 * and the later calls attach edges to it.
 */
#include "norq/idl3/semantic_action/impl/component.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

void Component::begin_def(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Defines>("component declaration", "component def ", id);
}

// Mentions, unlike Defines, records the name without making this place the definition.
void Component::begin_fwd(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Mentions>("component declaration", "component fwd ", id);
}

void Component::inherits(const IdentifierPtr& id) {
  trace(" inherits ", id);
  add_base("component", id);
}

void Component::supports(const IdentifierPtr& id) {
  trace(" supports ", id);
  add_supported(id);
}

}  // namespace NORQ::IDL3::SemanticAction::Impl
