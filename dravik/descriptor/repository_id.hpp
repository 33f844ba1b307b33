#pragma once

#include <string>

#include "dravik/generation/graph.hpp"

namespace DRAVIK {

// Records each `typeid` and `typeprefix` of the unit in the nodes that it names. Of several for one
// name, the last holds.
void apply_repository_declarations(SemanticGraph::TranslationUnit& unit);

// The node's `typeid`, or else "IDL:prefix/Module/Name:1.0" with the nearest prefix around it.
const std::string& repository_id(SemanticGraph::Nameable& node);

}  // namespace DRAVIK
