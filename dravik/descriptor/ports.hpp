#pragma once

#include <iosfwd>

#include "dravik/generation/graph.hpp"

namespace DRAVIK::Descriptor {

// Writes the `ports` element for the ports that the component itself declares.
void write_ports(std::ostream& os, SemanticGraph::Component& component);

}  // namespace DRAVIK::Descriptor
