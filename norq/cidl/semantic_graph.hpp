#pragma once

// The whole semantic graph of CIDL.

#include "norq/cidl/semantic_graph/composition.hpp"
#include "norq/cidl/semantic_graph/executor.hpp"
