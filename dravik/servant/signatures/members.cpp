#include "dravik/servant/signatures/members.hpp"

#include <sstream>
#include <utility>

#include "dravik/generation/type_name_emitter.hpp"

namespace DRAVIK::Servant {
namespace {

template <typename TypeName>
std::string type_of(const SemanticGraph::Instance& instance) {
  std::ostringstream text;
  TypeName(text).traverse(instance.belongs()->type());
  return std::move(text).str();
}

std::string parameter_type(const SemanticGraph::Parameter& parameter) {
  if (dynamic_cast<const SemanticGraph::InParameter*>(&parameter)) {
    return type_of<INArgTypeNameEmitter>(parameter);
  }
  return dynamic_cast<const SemanticGraph::OutParameter*>(&parameter)
             ? type_of<OUTArgTypeNameEmitter>(parameter)
             : type_of<INOUTArgTypeNameEmitter>(parameter);
}

}  // namespace

Signature signature_of(const SemanticGraph::Operation& operation) {
  Signature signature{.result = type_of<ReturnTypeNameEmitter>(operation),
                      .name = operation.name().str()};
  for (const SemanticGraph::Receives* edge : operation.receives()) {
    const SemanticGraph::Parameter& parameter = edge->parameter();
    signature.parameters.push_back(parameter_type(parameter) + ' ' + parameter.name());
  }
  for (const SemanticGraph::Raises* edge : operation.raises()) {
    signature.raises.push_back(cxx_scoped_name(edge->exception()));
  }
  return signature;
}

Signature getter_of(const SemanticGraph::Attribute& attribute) {
  return {.result = type_of<ReturnTypeNameEmitter>(attribute), .name = attribute.name().str()};
}

Signature setter_of(const SemanticGraph::Attribute& attribute) {
  return {.name = attribute.name().str(), .parameters = {type_of<INArgTypeNameEmitter>(attribute)}};
}

}  // namespace DRAVIK::Servant
