/*
 * Builds the IDL3 grammar on top of the IDL2 one and ties the names it recognises to calls on the
 * semantic actions of the factory. The constructor hooks the new declarations into two rules of
 * the base parser, and three helpers then assign the rules that those refer to. Names reach the
 * actions in source order, so the order of the steps in a rule is also the order of calls that an
 * action can rely on.
 */
#include "norq/idl3/parser.hpp"

namespace NORQ::IDL3 {

using namespace IDL2::Parsing;
using namespace SemanticAction;

void parse(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory,
           const IDL2::TokenList& tokens) {
  // Each call builds a parser of its own, so an included source can be parsed from within an
  // action of the source that includes it. What the two share is the context, the stream and the
  // factory.
  Parser(context, dout, factory).parse(tokens);
}

// The grammar is laid out by hand, one alternative or one step to a line.
// clang-format off

Parser::Parser(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory)
    : IDL2::Parser(context, dout, factory) {
  // The qualified name is the open slot of the base parser. The plain one at the end is this
  // class's own, which keeps the grammar open to a further derived parser. The declaration rules
  // are assigned further down, so they stand here for their later content.
  IDL2::Parser::extension = component_decl | concrete_event_type_decl | home_decl | extension;

  // Redefines a rule of the base parser to add event types. Once "abstract" has matched, one of
  // the three keywords has to follow, or the message below is reported.
  abstract_decl = kw_abstract >> guarded(
      make_assertion("interface, valuetype or eventtype declaration expected",
                     DiagnosticType::AFTER, RecoveryMethod::SKIP)(
            kw_interface >> make_assertion()(abstract_interface_decl)
          | kw_valuetype >> make_assertion()(abstract_value_type_decl)
          | kw_eventtype >> make_assertion()(abstract_event_type_decl)));

  define_components(factory);
  define_event_types(factory.event_type());
  define_homes(factory);
}

void Parser::define_components(Factory& factory) {
  Component& action = factory.component();

  component_decl = kw_component >>
      forward_or_definition(action, &Component::begin_fwd, &Component::begin_def,
                            component_inheritance_spec, component_support_spec, component_body);

  // A single identifier, hence at most one base, whereas "supports" takes a list.
  component_inheritance_spec = tp_identifier[act(action, &Component::inherits)];
  component_support_spec = name_list(action, &Component::supports);
  component_body =
         *(provides_decl | uses_decl | emits_decl | publishes_decl | consumes_decl | attribute_decl)
      >> closing(action);

  const auto port = [&](Port& kind) {
    return tp_identifier[act(kind, &Port::type)]
        >> tp_simple_identifier[act(kind, &Port::name)]
        >> pu_semi;
  };
  provides_decl = kw_provides >> port(factory.provides());
  uses_decl = kw_uses >> port(factory.uses());
  emits_decl = kw_emits >> port(factory.emits());
  publishes_decl = kw_publishes >> port(factory.publishes());
  consumes_decl = kw_consumes >> port(factory.consumes());
}

void Parser::define_event_types(EventType& action) {
  const auto after_keyword = [&](auto begin_fwd, auto begin_def) {
    return forward_or_definition(action, begin_fwd, begin_def, event_type_inheritance_spec,
                                 event_type_support_spec, event_type_body);
  };

  // Starts behind "abstract eventtype", which abstract_decl has consumed; the concrete rule reads
  // its "eventtype" itself.
  abstract_event_type_decl = guarded(
      after_keyword(&EventType::begin_abstract_fwd, &EventType::begin_abstract_def));
  concrete_event_type_decl = guarded(kw_eventtype >>
      after_keyword(&EventType::begin_concrete_fwd, &EventType::begin_concrete_def));

  event_type_inheritance_spec = name_list(action, &EventType::inherits);
  event_type_support_spec = name_list(action, &EventType::supports);
  event_type_body = *value_type_export >> closing(action);
}

void Parser::define_homes(Factory& factory) {
  Home& action = factory.home();

  home_decl =
         kw_home >> tp_simple_identifier[act(action, &Home::begin)]
      >> !(pu_colon >> tp_identifier[act(action, &Home::inherits)])
      >> !(kw_supports >> name_list(action, &Home::supports))
      >> kw_manages >> tp_identifier[act(action, &Home::manages)]
      >> pu_lbrace[act(action, &Home::open_scope)]
      >> *(interface_export | home_factory_decl | home_finder_decl)
      >> closing(action);

  const auto operation = [&](HomeOperation& kind) {
    // Type and name are grouped so that the action gets both in one call, unlike those of a port.
    const auto parameter =
        kw_in >> (tp_identifier >> tp_simple_identifier)[act(kind, &HomeOperation::parameter)];
    return tp_simple_identifier[act(kind, &HomeOperation::name)]
        >> signature(parameter, name_list(kind, &HomeOperation::raises));
  };
  home_factory_decl = kw_factory >> operation(factory.home_factory());
  home_finder_decl = kw_finder >> operation(factory.home_finder());
}

// clang-format on

}  // namespace NORQ::IDL3
