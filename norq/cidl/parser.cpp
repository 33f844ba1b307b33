#include "norq/cidl/parser.hpp"

namespace NORQ::CIDL {

using namespace IDL2::Parsing;
using namespace SemanticAction;

void parse(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory,
           const IDL2::TokenList& tokens) {
  Parser(context, dout, factory).parse(tokens);
  // Only now can a type be known never to be defined. After a syntax error, part of the text may
  // not have been read.
  if (dout.error_count() == 0) {
    factory.end_of_source();
  }
}

Parser::Parser(CompilerElements::Context& context, Diagnostic::Stream& dout, Factory& factory)
    : IDL3::Parser(context, dout, factory), composition_(factory.composition()) {
  HomeExecutor& executor = factory.home_executor();

  // The grammar is laid out by hand, one alternative or one step to a line.
  // clang-format off
  IDL3::Parser::extension = composition_decl | extension;

  composition_decl =
         kw_composition
      >> (composition_category >> tp_simple_identifier)[act(*this, &Parser::composition_begin)]
      >> pu_lbrace[act(composition_, &Composition::open_scope)]
      >> home_executor_decl
      >> closing(composition_);

  composition_category = kw_entity | kw_process | kw_service | kw_session;

  home_executor_decl =
         kw_home >> kw_executor >> tp_simple_identifier[act(executor, &HomeExecutor::begin)]
      >> pu_lbrace
      >> kw_implements >> tp_identifier[act(executor, &HomeExecutor::implements)] >> pu_semi
      >> kw_manages >> tp_simple_identifier[act(executor, &HomeExecutor::manages)] >> pu_semi
      >> pu_rbrace >> pu_semi[act(executor, &HomeExecutor::end)];
  // clang-format on
}

void Parser::composition_begin(Iterator first, Iterator) {
  using enum Composition::Category;
  const std::string_view word = first[0]->lexeme();
  const auto category = word == "entity"    ? ENTITY
                        : word == "process" ? PROCESS
                        : word == "service" ? SERVICE
                                            : SESSION;
  composition_.begin(IDL2::strict_cast<IDL2::SimpleIdentifier>(first[1]), category);
}

}  // namespace NORQ::CIDL
