#include "norq/idl2/semantic_action/impl/type_id.hpp"

#include <string>

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

// A name with several declarations is no mistake here, since the openings of a module are such.
template <typename T>
void record(Context& context, const std::string& keyword, bool needs_scope, const IdentifierPtr& id,
            const StringLiteralPtr& literal) {
  const std::string construct = keyword + " declaration";
  SemanticGraph::Scope& scope = context.scope();
  const char* sought = "declaration";
  try {
    const SemanticGraph::Names& target = *resolve(scope, SemanticGraph::Name(id->lexeme())).front();
    if (needs_scope && !target.named().as_scope()) {
      sought = "suitable declaration";
      throw NotFound();
    }
    // By the edge and not the node, so that a typedef is not taken for the type that it names.
    T& node = context.tu().new_node<T>(
        SemanticGraph::ScopedName(target.scope().scoped_name(), target.name()),
        SemanticGraph::StringValue(literal->value()));
    context.tu().new_edge<SemanticGraph::Defines>(scope, node, SemanticGraph::SimpleName(keyword));
  } catch (const NotFound&) {
    explain_failure({.construct = construct, .kind = sought}, id->lexeme(), scope);
  }
}

}  // namespace

void TypeId::begin(const IdentifierPtr& id, const StringLiteralPtr& repository_id) {
  trace("typeid ", id, ' ', repository_id);
  record<SemanticGraph::TypeId>(context(), "typeid", false, id, repository_id);
}

void TypePrefix::begin(const IdentifierPtr& id, const StringLiteralPtr& prefix) {
  trace("typeprefix ", id, ' ', prefix);
  record<SemanticGraph::TypePrefix>(context(), "typeprefix", true, id, prefix);
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
