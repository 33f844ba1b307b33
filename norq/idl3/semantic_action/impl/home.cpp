/*
 * Enters a home and its links into the graph. begin() declares the node, and the later calls add
 * edges from it to the base, the supported interfaces and the managed component.
 */
#include "norq/idl3/semantic_action/impl/home.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

void Home::begin(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Defines>("home declaration", "home ", id);
}

void Home::inherits(const IdentifierPtr& id) {
  trace("inherits ", id);
  add_base("home", id);
}

void Home::supports(const IdentifierPtr& id) {
  trace("supports ", id);
  add_supported(id);
}

void Home::manages(const IdentifierPtr& id) {
  constexpr Reference MANAGED{.construct = "manages specification",
                              .kind = "component",
                              .flags = Flags::defined,
                              .misuse = "incompatible type in manages specification",
                              .attempt = "manage",
                              .use = "management of"};
  trace("manages ", id);
  // When the name does not resolve to a component no edge is made, and the operations of the home
  // then find manages() null.
  if (auto* component = resolve<SemanticGraph::Component>(MANAGED, id)) {
    tu().new_edge<SemanticGraph::Manages>(now(), *component);
  }
}

}  // namespace NORQ::IDL3::SemanticAction::Impl
