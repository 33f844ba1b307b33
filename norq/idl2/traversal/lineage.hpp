#pragma once

#include <bitset>
#include <vector>

#include "utility/introspection.hpp"

namespace NORQ::IDL2::Traversal {

using Utility::Introspection::TypeInfo;

// Positions in a lineage. Those of the graph are less than ten classes long.
using Ancestors = std::bitset<64>;

struct Ancestor {
  const TypeInfo* type;
  Ancestors bases;  // Direct and indirect.
};

// A class and all of its bases, each once and before its own bases. Computed once per class.
const std::vector<Ancestor>& lineage(const TypeInfo& type);

}  // namespace NORQ::IDL2::Traversal
