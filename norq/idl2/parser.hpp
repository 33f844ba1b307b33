#pragma once

#include "norq/idl2/parse.hpp"
#include "norq/idl2/parsing/action.hpp"
#include "norq/idl2/parsing/error_handler.hpp"

namespace NORQ::IDL2 {

// The grammar of CORBA 2 IDL, for the parse of one source. Rules refer to each other by reference,
// so a derived parser may define `extension`, or any rule anew.
//
// Alternatives are tried in order. An action runs as soon as what it is attached to has matched,
// and is not undone when the rest fails.
class Parser {
 public:
  Parser(CompilerElements::Context& context, Diagnostic::Stream& dout,
         SemanticAction::Factory& factory);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  virtual ~Parser() = default;

  const Parsing::Rule& start() const { return specification; }

  // The handlers of the guards: around a declaration, around the body of a module, and around the
  // start rule. The derived parsers guard their declarations with the first.
  using ErrorHandler = Parsing::ErrorHandler;
  using handler = Parsing::BailOutHandler;
  using RootErrorHandler = Parsing::RootErrorHandler;

  void parse(const TokenList& tokens);

 protected:
  using Rule = Parsing::Rule;
  using KeywordParser = const Parsing::IdentityParser<Keyword>;
  using PunctuationParser = const Parsing::IdentityParser<Punctuation>;
  using OperatorParser = const Parsing::IdentityParser<Operator>;

  // Hands the errors inside `declaration` to the ErrorHandler.
  auto guarded(const auto& declaration) {
    return Parsing::Guard()(declaration)[ErrorHandler{&errors_}];
  }

  // What follows the keyword of a value type, an event type or a component.
  template <typename Action>
  auto forward_or_definition(Action& action, auto begin_fwd, auto begin_def,
                             const Rule& inheritance, const Rule& supported, const Rule& body) {
    using Parsing::act;
    const auto forward = act(action, begin_fwd);
    const auto define = act(action, begin_def);
    const auto open = act(action, &Action::open_scope);
    // clang-format off
    return (tp_simple_identifier >> pu_semi)[forward][act(action, &Action::end)]
         | (tp_simple_identifier >> pu_colon)[define] >> inheritance >> !(kw_supports >> supported)
               >> pu_lbrace[open] >> body
         | (tp_simple_identifier >> kw_supports)[define] >> supported >> pu_lbrace[open] >> body
         | (tp_simple_identifier >> pu_lbrace)[define][open] >> body;
    // clang-format on
  }

  // The "};" of a construct that has no recovery points.
  template <typename Action>
  auto closing(Action& action) {
    using Parsing::act;
    return pu_rbrace[act(action, &Action::close_scope)] >> pu_semi[act(action, &Action::end)];
  }

  // Names with commas between them, each of which goes to an operation.
  auto name_list(auto& action, auto operation) {
    return tp_identifier[Parsing::act(action, operation)] % pu_comma;
  }

  // What follows the name of an operation. Commas between parameters may be left out.
  auto signature(const auto& parameter, const auto& exceptions) {
    return pu_lparen >> *(parameter % pu_comma) >> pu_rparen >>
           !(kw_raises >> pu_lparen >> exceptions >> pu_rparen) >> pu_semi;
  }

  // "string" and "wstring" are keywords only before a bound.
  KeywordParser kw_abstract{"abstract"}, kw_attribute{"attribute"}, kw_binclude{"__binclude"},
      kw_case{"case"}, kw_const{"const"}, kw_default{"default"}, kw_enum{"enum"},
      kw_exception{"exception"}, kw_factory{"factory"}, kw_in{"in"}, kw_inout{"inout"},
      kw_interface{"interface"}, kw_local{"local"}, kw_module{"module"}, kw_native{"native"},
      kw_oneway{"oneway"}, kw_out{"out"}, kw_private{"private"}, kw_public{"public"},
      kw_qinclude{"__qinclude"}, kw_raises{"raises"}, kw_readonly{"readonly"},
      kw_sequence{"sequence"}, kw_string{"string"}, kw_struct{"struct"}, kw_supports{"supports"},
      kw_switch{"switch"}, kw_typedef{"typedef"}, kw_typeid{"typeid"}, kw_typeprefix{"typeprefix"},
      kw_union{"union"}, kw_valuetype{"valuetype"}, kw_wstring{"wstring"};

  PunctuationParser pu_colon{":"}, pu_comma{","}, pu_lbrace{"{"}, pu_rbrace{"}"}, pu_lparen{"("},
      pu_rparen{")"}, pu_lt{"<"}, pu_gt{">"}, pu_semi{";"};

  OperatorParser op_add{"+"}, op_and{"&"}, op_com{"~"}, op_div{"/"}, op_eq{"="}, op_lsh{"<<"},
      op_mul{"*"}, op_or{"|"}, op_mod{"%"}, op_sub{"-"}, op_rsh{">>"}, op_xor{"^"};

  Parsing::TypeParser<EndOfStream> tp_end_of_stream;
  Parsing::TypeParser<Identifier> tp_identifier;
  Parsing::TypeParser<SimpleIdentifier> tp_simple_identifier;
  Parsing::TypeParser<BooleanLiteral> tp_boolean_literal;
  Parsing::TypeParser<CharacterLiteral> tp_character_literal;
  Parsing::TypeParser<IntegerLiteral> tp_integer_literal;
  Parsing::TypeParser<StringLiteral> tp_string_literal;

  // Never matches until a derived parser gives it further kinds of declaration.
  Rule extension;

  Rule specification, include_decl, declaration, module_decl, type_id_decl, type_prefix_decl;

  Rule const_decl, const_expr, integer_const_expr, xor_expr, and_expr, shift_expr, add_expr,
      mult_expr, unary_expr, primary_expr;

  Rule abstract_decl, local_decl, abstract_interface_decl, local_interface_decl,
      unconstrained_interface_decl, interface_inheritance_spec, interface_body, interface_export,
      attribute_decl, operation_decl, operation_parameter_decl;

  Rule type_decl, enum_decl, exception_decl, member_decl, native_decl, struct_decl, typedef_decl,
      typedef_type_spec, union_decl, union_body, case_label;

  Rule abstract_value_type_decl, concrete_value_type_decl, value_type_inheritance_spec,
      value_type_supports_spec, value_type_body, value_type_export, state_member_decl,
      value_type_factory_decl;

 private:
  template <typename Action>
  auto checked_closing(Action& action, std::string_view expected);

  void define_specification();
  void define_modules();
  void define_constants();
  void define_interfaces();
  void define_attributes_and_operations();
  void define_types();
  void define_structs_and_exceptions();
  void define_unions();
  void define_value_types();

  void operation_parameter(Parsing::Iterator first, Parsing::Iterator last);

  SemanticAction::Factory& factory_;
  Parsing::ErrorLog errors_;
};

}  // namespace NORQ::IDL2
