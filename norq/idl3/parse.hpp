#pragma once

#include "norq/idl2/parse.hpp"
#include "norq/idl3/semantic_action/factory.hpp"

namespace NORQ::IDL3 {

// As IDL2::parse, with components, homes and event types.
void parse(CompilerElements::Context& context, Diagnostic::Stream& dout,
           SemanticAction::Factory& factory, const IDL2::TokenList& tokens);

}  // namespace NORQ::IDL3
