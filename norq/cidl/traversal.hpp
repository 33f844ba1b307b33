#pragma once

// The traversers of CIDL.

#include "norq/cidl/traversal/composition.hpp"
#include "norq/cidl/traversal/executor.hpp"
