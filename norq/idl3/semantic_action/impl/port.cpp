#include "norq/idl3/semantic_action/impl/port.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

void Provides::end_of_source() {
  for (const Facet& facet : undefined_) {
    if (!facet.interface->defined()) {
      report(construct(), "facet '" + facet.name + "' provides interface '" +
                              facet.interface->scoped_name().str() + "', which is never defined");
    }
  }
  undefined_.clear();
}

bool Provides::admits(SemanticGraph::Interface& interface) {
  const bool is_local = dynamic_cast<SemanticGraph::LocalInterface*>(&interface) != nullptr;
  if (!is_local && !dynamic_cast<SemanticGraph::AbstractInterface*>(&interface)) {
    return true;
  }
  report(construct(), std::string("using ") + (is_local ? "local" : "abstract") + " interface '" +
                          interface.scoped_name().str() + "' in " + construct() + " is illegal");
  return false;
}

void Provides::declared(SemanticGraph::Interface& interface, const SimpleIdentifierPtr& id) {
  if (!interface.defined()) {
    undefined_.push_back(
        {scope().scoped_name().str() + "::" + std::string(id->lexeme()), &interface});
  }
}

}  // namespace NORQ::IDL3::SemanticAction::Impl
