#pragma once

#include "norq/compiler_elements/context.hpp"
#include "norq/compiler_elements/diagnostic.hpp"
#include "norq/idl2/semantic_action/factory.hpp"
#include "norq/idl2/token.hpp"

namespace NORQ::IDL2 {

// Thrown out of a parse that has reported an error after which no source can go on.
class Abandoned {};

// Runs the Parser over one source, and spares the caller Spirit's headers. All that comes of it is
// what the actions do and what is reported.
void parse(CompilerElements::Context& context, Diagnostic::Stream& dout,
           SemanticAction::Factory& factory, const TokenList& tokens);

}  // namespace NORQ::IDL2
