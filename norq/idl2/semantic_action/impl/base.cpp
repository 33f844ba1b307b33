/*
 * Holds the checks that the actions share when they refer to a type or declare a name. The type
 * checks run as the last step of `resolve`, inside its try block, so a refusal thrown here turns
 * into a report and a null result. `lookup` instead reports by itself and answers with a flag.
 */
#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

bool is_held_by_value(SemanticGraph::Scope* type) {
  return dynamic_cast<SemanticGraph::Struct*>(type) || dynamic_cast<SemanticGraph::Union*>(type);
}

// Must be called from a `check` passed to `resolve`, which catches the WrongType.
void refuse_valueless(SemanticGraph::Type& type, bool void_allowed) {
  using Holders = SemanticGraph::Type::Holders;
  const Holders holders = type.holders();
  if (holders == Holders::none || (holders == Holders::result_only && !void_allowed)) {
    throw WrongType(type);
  }
}

}  // namespace

SemanticGraph::Type* Base::resolve_type(const Reference& reference, const IdentifierPtr& id,
                                        Void void_use) const {
  return resolve<SemanticGraph::Type>(reference, id, [&](SemanticGraph::Type& type) {
    refuse_valueless(type, void_use == Void::allowed);
  });
}

SemanticGraph::Type* Base::resolve_member_type(std::string_view construct,
                                               const IdentifierPtr& id) const {
  return resolve<SemanticGraph::Type>(
      type_reference(construct, "using non-type as an member type is illegal"), id,
      [&](SemanticGraph::Type& type) {
        refuse_valueless(type, false);
        SemanticGraph::Scope* held = type.as_scope();
        // A type that is no scope gives null here, which fails both casts, so no link is tried.
        // For a struct or union, `link` both tests and records: if the held type already contains
        // the current scope, or is that scope, it returns false and the member is refused.
        if (is_held_by_value(held) && !context_.containment().link(scope(), *held)) {
          throw NotComplete(type);
        }
      });
}

Base::Earlier Base::lookup(std::string_view construct, const SimpleIdentifierPtr& id,
                           SameKind same_kind) const {
  const auto refuse = [&](const SemanticGraph::SimpleName& name) {
    report(construct, "error: redeclaration of name " + name.str());
    return Earlier{.taken = true};
  };

  // Opening a module asks no questions, so a name that it took from a type comes to light here.
  if (scope().index().name_is_contested()) {
    return refuse(scope().name());
  }

  const SemanticGraph::SimpleName name(id->lexeme());
  const auto found = scope().find(name);
  if (found.empty()) {
    return {};
  }
  SemanticGraph::Nameable& earlier = found.front()->named();
  const bool is_typedef = dynamic_cast<SemanticGraph::Aliases*>(found.front()) != nullptr;
  // A reusable earlier declaration must be the only one, must not come from a typedef even if the
  // node behind it is of the right kind, and must satisfy `same_kind`. Without a `same_kind`, any
  // earlier declaration is refused.
  if (found.size() > 1 || is_typedef || !same_kind || !same_kind(earlier)) {
    return refuse(name);
  }
  return {.node = &earlier};
}

SemanticGraph::Nameable& Base::resolve_unique(const IdentifierPtr& id) const {
  // The qualifier is needed because the member templates named `resolve` hide the free function.
  // That function throws NotFound rather than return an empty result, so `front()` below has an
  // element.
  const auto found = Impl::resolve(scope(), SemanticGraph::Name(id->lexeme()));
  if (found.size() > 1) {
    throw NotUnique();
  }
  return found.front()->named();
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
