#pragma once

#include "norq/idl3/semantic_graph.hpp"

// Each layer's namespace shows the classes of the layers below it as well.
namespace NORQ::CIDL::SemanticGraph {
using namespace IDL3::SemanticGraph;
}
