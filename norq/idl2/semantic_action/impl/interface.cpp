/*
 * Declares interfaces of three qualifiers and records what they inherit. A definition is declared
 * with a Defines edge and a forward declaration with a Mentions edge, both through `declare` of
 * the scope base. Each base passes several checks before it is linked, and one that fails is
 * reported and skipped while the interface itself remains.
 */
#include "norq/idl2/semantic_action/impl/interface.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

using SemanticGraph::AbstractInterface;
using SemanticGraph::Defines;
using SemanticGraph::LocalInterface;
using SemanticGraph::Mentions;
using SemanticGraph::UnconstrainedInterface;

constexpr std::string_view CONSTRUCT = "interface declaration";

// An interface may inherit from those of its own qualifier and of the ones before it.
enum class Qualifier { ABSTRACT, UNCONSTRAINED, LOCAL };

Qualifier qualifier(const SemanticGraph::Interface& interface) {
  if (dynamic_cast<const AbstractInterface*>(&interface)) {
    return Qualifier::ABSTRACT;
  }
  return dynamic_cast<const LocalInterface*>(&interface) ? Qualifier::LOCAL
                                                         : Qualifier::UNCONSTRAINED;
}

}  // namespace

void Interface::begin_abstract_def(const SimpleIdentifierPtr& id) {
  declare<Defines, AbstractInterface>(CONSTRUCT, "abstract interface def ", id);
}

void Interface::begin_abstract_fwd(const SimpleIdentifierPtr& id) {
  declare<Mentions, AbstractInterface>(CONSTRUCT, "abstract interface fwd ", id);
}

void Interface::begin_local_def(const SimpleIdentifierPtr& id) {
  declare<Defines, LocalInterface>(CONSTRUCT, "local interface def ", id);
}

void Interface::begin_local_fwd(const SimpleIdentifierPtr& id) {
  declare<Mentions, LocalInterface>(CONSTRUCT, "local interface fwd ", id);
}

void Interface::begin_unconstrained_def(const SimpleIdentifierPtr& id) {
  declare<Defines, UnconstrainedInterface>(CONSTRUCT, "unconstrained interface def ", id);
}

void Interface::begin_unconstrained_fwd(const SimpleIdentifierPtr& id) {
  declare<Mentions, UnconstrainedInterface>(CONSTRUCT, "unconstrained interface fwd ", id);
}

void Interface::inherits(const IdentifierPtr& id) {
  trace(" inherits ", id);
  // The base must already be defined, which `resolve` checks before it calls this lambda. What the
  // lambda throws is caught there too.
  resolve<SemanticGraph::Interface>(base_reference("interface"), id, [&](auto& base) {
    // Relies on the order of the enumerators. An unconstrained base (1) of an abstract interface
    // (0) is refused, since 1 > 0; the same base of a local interface (2) is accepted.
    if (qualifier(base) > qualifier(now())) {
      throw WrongType(base);
    }
    // Has to come before `extend`, which would otherwise be asked to add the same base again.
    if (extends_directly(base)) {
      throw AlreadyInherited(base);
    }
    extend<SemanticGraph::Inherits>(base);
  });
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
