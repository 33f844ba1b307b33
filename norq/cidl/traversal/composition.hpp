#pragma once

#include "norq/cidl/traversal/elements.hpp"

namespace NORQ::CIDL::Traversal {

template <typename T>
using CompositionTemplate = NamedScopeTemplate<T>;

// Takes compositions of all four categories.
using Composition = CompositionTemplate<SemanticGraph::Composition>;

}  // namespace NORQ::CIDL::Traversal
