#pragma once

#include "norq/cidl/parse.hpp"
#include "norq/idl3/parser.hpp"

namespace NORQ::CIDL {

// Adds compositions.
class Parser : public IDL3::Parser {
 public:
  Parser(CompilerElements::Context& context, Diagnostic::Stream& dout,
         SemanticAction::Factory& factory);

 protected:
  KeywordParser kw_composition{"composition"}, kw_entity{"entity"}, kw_executor{"executor"},
      kw_implements{"implements"}, kw_process{"process"}, kw_service{"service"},
      kw_session{"session"};

  // Never matches until a derived parser gives it further kinds of declaration.
  Rule extension;

  Rule composition_decl, composition_category, home_executor_decl;

 private:
  void composition_begin(IDL2::Parsing::Iterator first, IDL2::Parsing::Iterator last);

  SemanticAction::Composition& composition_;
};

}  // namespace NORQ::CIDL
