#pragma once

#include "norq/idl2/parser.hpp"
#include "norq/idl3/parse.hpp"

namespace NORQ::IDL3 {

// Adds components, homes and event types. They have no recovery points of their own: one that does
// not match is reported by the module or the source around it.
class Parser : public IDL2::Parser {
 public:
  Parser(CompilerElements::Context& context, Diagnostic::Stream& dout,
         SemanticAction::Factory& factory);

 protected:
  KeywordParser kw_component{"component"}, kw_consumes{"consumes"}, kw_emits{"emits"},
      kw_eventtype{"eventtype"}, kw_finder{"finder"}, kw_home{"home"}, kw_manages{"manages"},
      kw_provides{"provides"}, kw_publishes{"publishes"}, kw_uses{"uses"};

  // Never matches until a derived parser gives it further kinds of declaration.
  Rule extension;

  Rule component_decl, component_inheritance_spec, component_support_spec, component_body,
      provides_decl, uses_decl, emits_decl, publishes_decl, consumes_decl;

  Rule abstract_event_type_decl, concrete_event_type_decl, event_type_inheritance_spec,
      event_type_support_spec, event_type_body;

  Rule home_decl, home_factory_decl, home_finder_decl;

 private:
  void define_components(SemanticAction::Factory& factory);
  void define_event_types(SemanticAction::EventType& action);
  void define_homes(SemanticAction::Factory& factory);
};

}  // namespace NORQ::IDL3
