/*
 * Records a union's declaration, the type it switches on and its members. The discriminant becomes
 * a Specialized edge from the union node to the type. A member takes two calls, member_type and
 * then member_name, with the resolved type held in between.
 */
#include "norq/idl2/semantic_action/impl/union.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

constexpr Reference DISCRIMINANT{
    .construct = "union declaration", .kind = "type", .expected = "a valid discriminant type"};

template <typename... Kinds>
bool is_one_of(const SemanticGraph::Type& type) {
  // The fold tests by dynamic_cast, so a class derived from a listed kind matches too.
  return (dynamic_cast<const Kinds*>(&type) || ...);
}

bool can_discriminate(const SemanticGraph::Type& type) {
  using namespace SemanticGraph;
  // Octet, the floating-point types and the strings are not listed, so a union over one of them
  // ends in WrongType.
  return is_one_of<SemanticGraph::Enum, Boolean, Char, Wchar, Short, UnsignedShort, Long,
                   UnsignedLong, LongLong, UnsignedLongLong>(type);
}

}  // namespace

void Union::begin_def(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Defines>("union declaration", "union def ", id);
}

void Union::begin_fwd(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Mentions>("union declaration", "union fwd ", id);
}

void Union::type(const IdentifierPtr& discriminant_id) {
  trace("type ", discriminant_id);
  resolve<SemanticGraph::Type>(DISCRIMINANT, discriminant_id, [&](SemanticGraph::Type& type) {
    // Checked before the edge is made, so a refused type is never joined to the union.
    if (!can_discriminate(type)) {
      throw WrongType(type);
    }
    tu().new_edge<SemanticGraph::Specialized>(now(), type);
  });
}

void Union::member_type(const IdentifierPtr& id) {
  trace("type ", id);
  member_type_ = resolve_member_type("union member declaration", id);
}

void Union::member_name(const SimpleIdentifierPtr& id) {
  trace("name ", id);
  define_instance<SemanticGraph::UnionMember>(member_type_, id);
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
