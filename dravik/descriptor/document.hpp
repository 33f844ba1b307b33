#pragma once

#include <iosfwd>

#include "dravik/generation/graph.hpp"

namespace DRAVIK::Descriptor {

// Writes the whole descriptor of one composition, flush left.
void write_document(std::ostream& os, SemanticGraph::Composition& composition);

}  // namespace DRAVIK::Descriptor
