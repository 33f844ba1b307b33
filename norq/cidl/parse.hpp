#pragma once

#include "norq/cidl/semantic_action/factory.hpp"
#include "norq/idl3/parse.hpp"

namespace NORQ::CIDL {

// As IDL3::parse, with compositions.
void parse(CompilerElements::Context& context, Diagnostic::Stream& dout,
           SemanticAction::Factory& factory, const IDL2::TokenList& tokens);

}  // namespace NORQ::CIDL
