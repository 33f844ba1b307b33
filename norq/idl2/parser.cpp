/*
 * Lays out the grammar as Spirit rules and ties them to the actions that the factory supplies. The
 * constructor fills in the rules group by group, and parse() then runs them over a token list. An
 * action is called as soon as its piece of the grammar has matched, so the order of the pieces is
 * the order of the calls: for a module, begin, open_scope, whatever its declarations call,
 * close_scope and end. Calls are not undone when Spirit goes back, which is why many actions are
 * bound to more than one token.
 */
#include "norq/idl2/parser.hpp"

namespace NORQ::IDL2 {

using namespace Parsing;
using namespace SemanticAction;
using enum DiagnosticType;
using enum RecoveryMethod;

void parse(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory,
           const TokenList& tokens) {
  // The grammar is built anew on each call, since its actions are bound to the objects of this
  // factory.
  Parser(context, dout, factory).parse(tokens);
}

Parser::Parser(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory)
    : factory_(factory), errors_(context, dout) {
  // Spirit holds a rule used inside another by reference. That lets `declaration` name module_decl
  // before define_modules() has run, and lets the two contain each other.
  define_specification();
  define_modules();
  define_constants();
  define_interfaces();
  define_attributes_and_operations();
  define_types();
  define_structs_and_exceptions();
  define_unions();
  define_value_types();
}

void Parser::parse(const TokenList& tokens) {
  // The scanner advances this iterator itself, so that it shows how far the parse had come, even
  // after an exception.
  auto position = tokens.begin();
  try {
    start().parse(Scanner(position, tokens.end()));
  } catch (const LimitExceeded& error) {
    errors_.report(AFTER, position, error.what());
    // The message is already out, so the caller learns no more than that it has to stop.
    throw Abandoned();
  }
  // The result of the parse is not examined here; errors_ is given the place reached and the end
  // instead.
  errors_.conclude(position, tokens.end());
}

void Parser::operation_parameter(Iterator first, Iterator) {
  // The rule operation_parameter_decl matches exactly three tokens, so the indices 0 to 2 exist
  // and the end of the range is not needed. For `in long x` they are the direction, the type and
  // the name. The rule admits no word but `in`, `out` and `inout`, hence the last case needs no
  // test.
  const std::string_view word = first[0]->lexeme();
  const Direction direction = word == "in"    ? Direction::IN
                              : word == "out" ? Direction::OUT
                                              : Direction::INOUT;
  factory_.operation().parameter(direction, strict_cast<Identifier>(first[1]),
                                 strict_cast<SimpleIdentifier>(first[2]));
}

// The grammar is laid out by hand, one alternative or one step to a line.
// clang-format off

// The "};" of a construct that recovers from errors in its body.
template <typename Action>
auto Parser::checked_closing(Action& action, std::string_view expected) {
  // The lists name the calls that are still owed when a token is missing: both of them at the '}',
  // but only `end` at the ';', because close_scope has been called by then.
  const Thunk close_scope = make_thunk(action, &Action::close_scope);
  const Thunk end = make_thunk(action, &Action::end);
  return make_assertion(expected, BEFORE, SKIP, {close_scope, end})(
             pu_rbrace[act(action, &Action::close_scope)])
      >> make_assertion("';' is missing", AFTER, RESUME, {end})(
             pu_semi[act(action, &Action::end)]);
}

void Parser::define_specification() {
  // The actions run during parse(), after this function has returned, so the objects taken from
  // the factory must live for as long as the Parser is used.
  Include& include = factory_.include();
  TypeId& type_id = factory_.type_id();
  TypePrefix& type_prefix = factory_.type_prefix();

  // Includes can stand only before the first declaration, as `declaration` has no alternative for
  // them. The end token is part of the rule, so that leftover tokens make it fail.
  specification = Guard()(*include_decl >> *declaration >> tp_end_of_stream)[RootErrorHandler()];

  // Matches the statements that the preprocessor writes in place of include lines.
  include_decl =
         (kw_qinclude >> tp_string_literal[act(include, &Include::quote)]
        | kw_binclude >> tp_string_literal[act(include, &Include::bracket)])
      >> pu_semi[act(include, &Include::end)];

  // Spirit goes back only to try another alternative. The last one is there so that a declaration
  // that fails is reported at its first token.
  declaration =
        abstract_decl
      | const_decl
      | extension
      | local_decl
      | module_decl
      | type_decl
      | type_id_decl
      | type_prefix_decl
      | unconstrained_interface_decl
      | concrete_value_type_decl
      | spirit::nothing_p;

  // The action is bound to the pair, so that one call receives both the name and the string.
  type_id_decl =
         kw_typeid
      >> (tp_identifier >> tp_string_literal)[act(type_id, &TypeId::begin)]
      >> pu_semi[act(type_id, &TypeId::end)];

  type_prefix_decl =
         kw_typeprefix
      >> (tp_identifier >> tp_string_literal)[act(type_prefix, &TypePrefix::begin)]
      >> pu_semi[act(type_prefix, &TypePrefix::end)];
}

void Parser::define_modules() {
  Module& action = factory_.module();
  const Thunk close_scope = make_thunk(action, &Module::close_scope);
  const Thunk end = make_thunk(action, &Module::end);

  // The calls owed after an error grow with the progress made: none before the name, `end` after
  // begin, and close_scope as well once the scope is open. A module needs at least one
  // declaration.
  module_decl = kw_module >> guarded(
         make_assertion("module name expected", AFTER, SKIP)(
             tp_simple_identifier[act(action, &Module::begin)])
      >> make_assertion("'{' expected", AFTER, SKIP, {end})(
             pu_lbrace[act(action, &Module::open_scope)])
      >> make_assertion("declaration expected", BEFORE, SKIP, {close_scope, end})(
             Guard()(+declaration)[handler{{close_scope, end}}])
      >> checked_closing(action, "declaration or '}' expected"));
}

// Constants are recognised and named, but not evaluated.
void Parser::define_constants() {
  Unrecorded& unrecorded = factory_.unrecorded();
  const_decl = kw_const >> tp_identifier >> tp_simple_identifier[act(unrecorded, &Unrecorded::constant)]
      >> op_eq >> const_expr >> pu_semi;
  // A name standing alone is matched by integer_const_expr, whatever the type of the constant it
  // refers to.
  const_expr = tp_boolean_literal | tp_character_literal | integer_const_expr | tp_string_literal;

  // From here down each rule binds tighter than the one before, being a list of the next one. In
  // `1 | 2 + 3 * 4` this rule sees the operands `1` and `2 + 3 * 4`, and add_expr splits the
  // latter into `2` and `3 * 4`.
  integer_const_expr = xor_expr % op_or;
  xor_expr = and_expr % op_xor;
  and_expr = shift_expr % op_and;
  shift_expr = add_expr % (op_rsh | op_lsh);
  add_expr = mult_expr % (op_add | op_sub);
  mult_expr = unary_expr % (op_mul | op_div | op_mod);
  // The '!' is Spirit's sign for an optional part, so one sign at most may precede an operand.
  unary_expr = !(op_add | op_sub | op_com) >> primary_expr;
  // Parentheses are the one way for these expression rules to enter themselves again, so the bound
  // on their recursion belongs here.
  primary_expr =
        tp_identifier
      | tp_integer_literal
      | pu_lparen >> NestedParser(integer_const_expr, PARENTHESIS_LIMIT) >> pu_rparen;
}

void Parser::define_interfaces() {
  Interface& action = factory_.interface();

  // The token after the name decides between the forms, so it is matched before any action is
  // called. For `A : B {` the first alternative takes `A`, fails at the colon and goes back
  // without having called anything; the second then calls begin_def, inherits and open_scope. In
  // the third, '{' is already taken, so one match makes both calls, in the order written.
  const auto after_keyword = [&](auto begin_fwd, auto begin_def) {
    const auto define = act(action, begin_def);
    const auto open = act(action, &Interface::open_scope);
    return (tp_simple_identifier >> pu_semi)[act(action, begin_fwd)][act(action, &Interface::end)]
         | (tp_simple_identifier >> pu_colon)[define] >> interface_inheritance_spec
               >> pu_lbrace[open] >> interface_body
         | (tp_simple_identifier >> pu_lbrace)[define][open] >> interface_body;
  };

  abstract_decl = kw_abstract >> guarded(
      make_assertion("interface or valuetype declaration expected", AFTER, SKIP)(
            kw_interface >> make_assertion()(abstract_interface_decl)
          | kw_valuetype >> make_assertion()(abstract_value_type_decl)));

  local_decl = kw_local >> guarded(
      make_assertion("interface declaration expected", AFTER, SKIP)(
          kw_interface >> make_assertion()(local_interface_decl)));

  abstract_interface_decl = guarded(
      after_keyword(&Interface::begin_abstract_fwd, &Interface::begin_abstract_def));
  local_interface_decl = guarded(
      after_keyword(&Interface::begin_local_fwd, &Interface::begin_local_def));
  // This rule takes its keyword itself; for the abstract and local forms, abstract_decl and
  // local_decl have already taken it.
  unconstrained_interface_decl = guarded(kw_interface >>
      after_keyword(&Interface::begin_unconstrained_fwd, &Interface::begin_unconstrained_def));

  // The assertion wraps a single name and not the list, so it applies again after each comma. The
  // scope is not open yet, so `end` alone is owed.
  interface_inheritance_spec =
      make_assertion("interface name expected", AFTER, SKIP, {make_thunk(action, &Interface::end)})(
          tp_identifier[act(action, &Interface::inherits)]) % pu_comma;

  interface_body = *interface_export >> checked_closing(action, "declaration or '}' expected");
  // The first token settles the choice: an operation may start with a type name, while the others
  // start with keywords of their own.
  interface_export =
      const_decl | type_decl | type_id_decl | type_prefix_decl | attribute_decl | operation_decl;
}

void Parser::define_attributes_and_operations() {
  Attribute& attribute = factory_.attribute();
  Operation& operation = factory_.operation();

  // `readonly` alone calls nothing; begin_ro waits until `attribute` has followed.
  attribute_decl =
         ((kw_readonly >> kw_attribute)[act(attribute, &Attribute::begin_ro)]
        | kw_attribute[act(attribute, &Attribute::begin_rw)])
      >> tp_identifier[act(attribute, &Attribute::type)]
      >> tp_simple_identifier[act(attribute, &Attribute::name)]
      >> pu_semi[act(attribute, &Attribute::end)];

  const auto result = act(operation, &Operation::type);
  // Without `oneway` there is no keyword to begin on, so the type name causes both calls,
  // begin_two_way first and then type.
  operation_decl =
         (kw_oneway[act(operation, &Operation::begin_one_way)] >> tp_identifier[result]
        | tp_identifier[act(operation, &Operation::begin_two_way)][result])
      >> tp_simple_identifier[act(operation, &Operation::name)]
      >> signature(operation_parameter_decl, name_list(operation, &Operation::raises));

  operation_parameter_decl =
      ((kw_in | kw_out | kw_inout) >> tp_identifier >> tp_simple_identifier)
          [act(*this, &Parser::operation_parameter)];
}

void Parser::define_types() {
  Enum& enum_ = factory_.enum_();
  Native& native = factory_.native();
  Typedef& typedef_ = factory_.typedef_();

  type_decl = enum_decl | exception_decl | native_decl | struct_decl | typedef_decl | union_decl;

  // In C++, '%' binds tighter than '>>', so the list covers just the names. `enum E { A, B };`
  // calls begin, enumerator twice and end; an empty list or a trailing comma does not match.
  enum_decl =
         kw_enum
      >> tp_simple_identifier[act(enum_, &Enum::begin)]
      >> pu_lbrace >> tp_simple_identifier[act(enum_, &Enum::enumerator)] % pu_comma >> pu_rbrace
      >> pu_semi[act(enum_, &Enum::end)];

  native_decl =
         kw_native
      >> tp_simple_identifier[act(native, &Native::name)]
      >> pu_semi[act(native, &Native::end)];

  // The type is handed over once and then each name: `typedef sequence<octet> A, B;` calls
  // begin_seq, declarator twice and end.
  typedef_decl =
         kw_typedef
      >> typedef_type_spec
      >> tp_simple_identifier[act(typedef_, &Typedef::declarator)] % pu_comma
      >> pu_semi[act(typedef_, &Typedef::end)];

  // A plain `string` arrives as an identifier and takes the first alternative. The lexical
  // analyzer makes it a keyword only if '<' follows, which leads to the bounded forms.
  typedef_type_spec =
        tp_identifier[act(typedef_, &Typedef::begin)]
      | kw_sequence >> pu_lt >> tp_identifier[act(typedef_, &Typedef::begin_seq)] >> pu_gt
      | kw_string >> pu_lt
            >> integer_const_expr[act(typedef_, &Typedef::begin_bounded_string)] >> pu_gt
      | kw_wstring >> pu_lt
            >> integer_const_expr[act(typedef_, &Typedef::begin_bounded_wstring)] >> pu_gt;
}

void Parser::define_structs_and_exceptions() {
  Struct& struct_ = factory_.struct_();
  Exception& exception = factory_.exception();
  Member& member = factory_.member();

  // As with interfaces, the token after the name tells a forward declaration from a definition
  // before anything is called. A definition needs at least one member, whereas an exception may be
  // empty.
  struct_decl = guarded(kw_struct >> (
        (tp_simple_identifier >> pu_semi)
            [act(struct_, &Struct::begin_fwd)][act(struct_, &Struct::end)]
      | (tp_simple_identifier >> pu_lbrace)
            [act(struct_, &Struct::begin_def)][act(struct_, &Struct::open_scope)]
            >> +member_decl
            >> checked_closing(struct_, "member or '}' expected")));

  exception_decl =
         kw_exception
      >> tp_simple_identifier[act(exception, &Exception::begin)]
      >> pu_lbrace[act(exception, &Exception::open_scope)]
      >> *member_decl
      >> closing(exception);

  // Shared by structs and exceptions, so a change here affects both. `long x, y;` calls type once,
  // name twice and end.
  member_decl =
         tp_identifier[act(member, &Member::type)]
      >> tp_simple_identifier[act(member, &Member::name)] % pu_comma
      >> pu_semi[act(member, &Member::end)];
}

void Parser::define_unions() {
  Union& action = factory_.union_();

  // Here `switch` marks the definition, and begin_def is called before the type in parentheses is
  // read.
  union_decl = guarded(kw_union >> (
        (tp_simple_identifier >> pu_semi)[act(action, &Union::begin_fwd)][act(action, &Union::end)]
      | (tp_simple_identifier >> kw_switch)[act(action, &Union::begin_def)] >> union_body));

  // The type in parentheses is passed on before the scope opens. Several labels may share one
  // member: `case 1: case 2: long x;` calls member_type and member_name once each.
  union_body =
         pu_lparen >> tp_identifier[act(action, &Union::type)] >> pu_rparen
      >> pu_lbrace[act(action, &Union::open_scope)]
      >> +(+case_label
           >> tp_identifier[act(action, &Union::member_type)]
           >> tp_simple_identifier[act(action, &Union::member_name)]
           >> pu_semi)
      >> checked_closing(action, "member or '}' expected");

  // No action is bound to the labels, so their values are matched but not passed on.
  case_label = (kw_case >> const_expr | kw_default) >> pu_colon;
}

void Parser::define_value_types() {
  ValueType& action = factory_.value_type();

  const auto after_keyword = [&](auto begin_fwd, auto begin_def) {
    return forward_or_definition(action, begin_fwd, begin_def, value_type_inheritance_spec,
                                 value_type_supports_spec, value_type_body);
  };

  abstract_value_type_decl = guarded(
      after_keyword(&ValueType::begin_abstract_fwd, &ValueType::begin_abstract_def));
  concrete_value_type_decl = guarded(kw_valuetype >>
      after_keyword(&ValueType::begin_concrete_fwd, &ValueType::begin_concrete_def));

  value_type_inheritance_spec = name_list(action, &ValueType::inherits);
  value_type_supports_spec = name_list(action, &ValueType::supports);
  value_type_body = *value_type_export >> closing(action);
  // Whatever an interface may contain is accepted here too, so an alternative added to
  // interface_export also extends value types.
  value_type_export = interface_export | state_member_decl | value_type_factory_decl;

  // A state member is recognised and named, and a factory is only recognised.
  Unrecorded& unrecorded = factory_.unrecorded();
  state_member_decl =
         (kw_public | kw_private) >> tp_identifier
      >> tp_simple_identifier[act(unrecorded, &Unrecorded::state_member)] % pu_comma >> pu_semi;
  // The parameters are spelled out because operation_parameter_decl would pass them to the
  // Operation action, and would admit `out` and `inout` as well.
  value_type_factory_decl =
         kw_factory
      >> tp_simple_identifier
      >> signature(kw_in >> tp_identifier >> tp_simple_identifier, tp_identifier % pu_comma);
}

// clang-format on

}  // namespace NORQ::IDL2
