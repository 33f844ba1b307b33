#pragma once

#include "norq/cidl/semantic_action/actions.hpp"
#include "norq/cidl/semantic_graph.hpp"
#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {
using namespace IDL2::SemanticAction::Impl;
}
