/*
 * Builds an attribute in steps: a begin step makes the node, `type` ties it to its type and `name`
 * defines it in the current scope. A begin step must come first, as the other two dereference
 * `attribute_`.
 */
#include "norq/idl2/semantic_action/impl/attribute.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

void Attribute::begin_ro() {
  trace("readonly attribute");
  attribute_ = &tu().new_node<SemanticGraph::ReadAttribute>();
}

void Attribute::begin_rw() {
  trace("readwrite attribute");
  attribute_ = &tu().new_node<SemanticGraph::ReadWriteAttribute>();
}

void Attribute::type(const IdentifierPtr& id) {
  constexpr Reference TYPE =
      type_reference("attribute declaration", "using non-type as an attribute type is illegal");
  trace(id);
  if (auto* type = resolve_type(TYPE, id)) {
    // When the type fails to resolve, this edge is missing but `name` still defines the attribute.
    tu().new_edge<SemanticGraph::Belongs>(*attribute_, *type);
  }
}

void Attribute::name(const SimpleIdentifierPtr& id) {
  trace(id);
  define(*attribute_, id);
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
