#pragma once

#include "norq/cidl/semantic_graph.hpp"
#include "norq/idl3/traversal.hpp"

// Each layer's namespace shows the traversers of the layers below it as well.
namespace NORQ::CIDL::Traversal {
using namespace IDL3::Traversal;
}
