#pragma once

#include "norq/idl3/traversal/elements.hpp"

namespace NORQ::IDL3::Traversal {

using Component = SupporterTemplate<SemanticGraph::Component>;

// An event type goes to a value type traverser only when it has none of its own.
template <typename T>
using EventTypeTemplate = SupporterTemplate<T>;

}  // namespace NORQ::IDL3::Traversal
