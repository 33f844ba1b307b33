/*
 * Handles a typedef in two steps: a begin call resolves what is to be named, and each declarator
 * then reads what that call left behind. A begin call sets one of type_ and element_ and clears
 * the other, which is how declarator tells a sequence from a plain alias.
 */
#include "norq/idl2/semantic_action/impl/typedef.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

constexpr Reference ALIASED =
    type_reference("typedef declaration", "using non-type in typedef is illegal", Flags::none);
constexpr Reference ELEMENT = type_reference(
    "sequence declaration", "using non-type in sequence specialization is illegal", Flags::none);

}  // namespace

void Typedef::begin(const IdentifierPtr& id) {
  trace("typedef ", id);
  // Without this, a declarator would still see the element of an earlier sequence typedef and
  // prefer it to the type.
  element_ = nullptr;
  type_ = resolve_type(ALIASED, id);
}

void Typedef::begin_seq(const IdentifierPtr& element_id) {
  trace("typedef sequence<", element_id, '>');
  type_ = nullptr;
  element_ = resolve_type(ELEMENT, element_id);
}

// The bound is not recorded, so this names the unbounded type, which was the first of its name.
void Typedef::begin_bounded(std::string_view keyword) {
  trace("typedef ", keyword, "<>");
  element_ = nullptr;
  const SemanticGraph::ScopedName name(SemanticGraph::ScopedName(""),
                                       SemanticGraph::SimpleName(keyword));
  type_ = &dynamic_cast<SemanticGraph::Type&>(*tu().lookup(name).front());
}

void Typedef::declarator(const SimpleIdentifierPtr& id) {
  trace(' ', id);
  // Looked up before a node is made, so that a taken name leaves no stray sequence in the graph.
  if (lookup(ALIASED.construct, id).taken) {
    return;
  }
  if (element_) {
    auto& sequence = tu().new_node<SemanticGraph::UnboundedSequence>();
    tu().new_edge<SemanticGraph::Specialized>(sequence, *element_);
    define(sequence, id);
  } else if (type_) {
    define<SemanticGraph::Aliases>(*type_, id);
  }
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
