#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "norq/compiler_elements/context.hpp"
#include "norq/compiler_elements/diagnostic.hpp"
#include "norq/idl2/parsing/recovery.hpp"

namespace NORQ::IDL2::Parsing {

// The syntax errors of one source.
class ErrorLog {
 public:
  ErrorLog(CompilerElements::Context& context, Diagnostic::Stream& dout)
      : context_(context), dout_(dout) {}

  // `where` is the first token that did not match.
  void report(DiagnosticType diagnostic, Iterator where, std::string_view text);

  // Sees to it that a source which is not well-formed to its end has at least one report. `stop` is
  // the first token that the parse did not take.
  void conclude(Iterator stop, Iterator end);

 private:
  CompilerElements::Context& context_;
  Diagnostic::Stream& dout_;
  bool reported_ = false;
  std::optional<Iterator> first_unreported_;
};

// The handler of the guard around a declaration: reports, runs the thunks and recovers. When no
// end of the declaration can be found, it turns the error into a bail-out.
struct ErrorHandler {
  ErrorStatus operator()(const Scanner& scanner, const Error& error) const;

  ErrorLog* log;
};

// The handler of the guard around a module's body. Only a bail-out gets there; it closes the
// module on the way out.
struct BailOutHandler {
  ErrorStatus operator()(const Scanner& scanner, const Error& error) const;

  std::vector<Thunk> thunks;
};

// The handler of the guard around the start rule, where a bail-out ends as a failed match.
struct RootErrorHandler {
  ErrorStatus operator()(const Scanner&, const Error&) const { return {ErrorStatus::fail}; }
};

}  // namespace NORQ::IDL2::Parsing
