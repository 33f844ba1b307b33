/*
 * Builds a scoped name on first request, by recursion through the enclosing scopes up to a root.
 */
#include "norq/idl2/semantic_graph/nameable.hpp"

#include "norq/idl2/semantic_graph/scope.hpp"

namespace NORQ::IDL2::SemanticGraph {

const ScopedName& Nameable::scoped_name() const {
  static const ScopedName file_scope("");
  const Scope* scope = enclosing_scope();
  // This result is not cached, so a node asked before an edge names it still gets its full name
  // later.
  if (!scope) {
    return file_scope;
  }
  if (!scoped_name_) {
    scoped_name_ = std::make_unique<const ScopedName>(scope->scoped_name(), name());
  }
  return *scoped_name_;
}

const SimpleName& Nameable::no_name() {
  static const SimpleName empty("");
  return empty;
}

}  // namespace NORQ::IDL2::SemanticGraph
