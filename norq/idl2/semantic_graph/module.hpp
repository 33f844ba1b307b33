#pragma once

#include "norq/idl2/semantic_graph/scope.hpp"

namespace NORQ::IDL2::SemanticGraph {

// One opening of a module. A module that is reopened is several nodes with one scoped name.
class Module : public Introspected<Module, Scope> {};

}  // namespace NORQ::IDL2::SemanticGraph
