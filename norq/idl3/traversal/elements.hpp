#pragma once

#include "norq/idl2/traversal.hpp"
#include "norq/idl3/semantic_graph.hpp"

// Each layer's namespace shows the traversers of the layers below it as well.
namespace NORQ::IDL3::Traversal {
using namespace IDL2::Traversal;
}
