#pragma once

#include "dravik/generation/graph.hpp"
#include "dravik/servant/signature.hpp"

// What the C++ mapping makes of the operations and attributes that the source declares.

namespace DRAVIK::Servant {

Signature signature_of(const SemanticGraph::Operation& operation);

Signature getter_of(const SemanticGraph::Attribute& attribute);

// Its parameter has no name.
Signature setter_of(const SemanticGraph::Attribute& attribute);

}  // namespace DRAVIK::Servant
