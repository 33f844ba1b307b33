#pragma once

#include "norq/cidl/semantic_graph.hpp"
#include "norq/cidl/traversal.hpp"

// The generators see the three language layers as one.
namespace DRAVIK {
namespace SemanticGraph = NORQ::CIDL::SemanticGraph;
namespace Traversal = NORQ::CIDL::Traversal;
}  // namespace DRAVIK
