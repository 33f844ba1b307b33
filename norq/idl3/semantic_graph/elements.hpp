#pragma once

#include "norq/idl2/semantic_graph.hpp"

// Each layer's namespace shows the classes of the layers below it as well.
namespace NORQ::IDL3::SemanticGraph {
using namespace IDL2::SemanticGraph;
}
