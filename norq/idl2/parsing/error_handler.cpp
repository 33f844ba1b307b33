/*
 * Turns failed grammar assertions into reports and decides how the parse goes on. An ErrorHandler
 * logs the error, runs the thunks of the broken construct and then either moves the scanner on or
 * rethrows. A rethrown error travels outward from guard to guard. The log is shared through a
 * pointer, and `conclude` relies on what earlier reports left in it.
 */
#include "norq/idl2/parsing/error_handler.hpp"

#include <cassert>

#include <boost/filesystem/path.hpp>

namespace NORQ::IDL2::Parsing {
namespace {

bool is_punctuation(const TokenPtr& token, std::string_view text) {
  return token->is<Punctuation>() && token->lexeme() == text;
}

// After the first ";" outside braces, or after a "}" that closes something outer and its ";".
std::optional<Iterator> end_of_declaration(Iterator token, Iterator end) {
  // The search may start inside a declaration, so depth counts only braces opened from there on.
  // For `{ a ; } ;` the inner ";" is passed at depth 1, and the result lies after the fifth token.
  for (std::size_t depth = 0; token != end; ++token) {
    if (is_punctuation(*token, "{")) {
      ++depth;
    } else if (is_punctuation(*token, "}")) {
      if (depth == 0) {
        return token + (is_punctuation(token[1], ";") ? 2 : 1);
      }
      --depth;
    } else if (depth == 0 && is_punctuation(*token, ";")) {
      return token + 1;
    }
  }
  return std::nullopt;
}

void run(const std::vector<Thunk>& thunks) {
  for (const Thunk& thunk : thunks) {
    thunk();
  }
}

// The guard has put the scanner back to the beginning of the declaration.
ErrorStatus accept_up_to(const Scanner& scanner, Iterator position) {
  // The match length counts from the start of the declaration: from token 10 to 14 it is 4.
  const auto begin = std::exchange(scanner.first, position);
  return {ErrorStatus::accept, position - begin};
}

}  // namespace

void ErrorLog::report(DiagnosticType diagnostic, Iterator where, std::string_view text) {
  if (diagnostic == DiagnosticType::NONE) {
    // Only the earliest is kept; it matters if nothing else gets reported.
    first_unreported_ = first_unreported_.value_or(where);
    return;
  }
  const bool before = diagnostic == DiagnosticType::BEFORE;
  const TokenPtr& token = before ? *where : *(where - 1);
  Diagnostic::Error error(
      context_.get<boost::filesystem::path>(CompilerElements::FILE_PATH).string(), token->line());
  error << (before ? "before '" : "after '") << token << "': " << text;
  dout_ << error;
  reported_ = true;
}

void ErrorLog::conclude(Iterator stop, Iterator end) {
  if (reported_) {
    return;
  }
  // A parse that stopped at the remembered token gets the "declaration expected" report instead.
  if (first_unreported_ && *first_unreported_ != stop) {
    report(DiagnosticType::AFTER, *first_unreported_, "declaration is incomplete");
  } else if (stop != end) {
    report(DiagnosticType::BEFORE, stop, "declaration expected");
  }
}

ErrorStatus ErrorHandler::operator()(const Scanner& scanner, const Error& error) const {
  RecoveryDescriptor& descriptor = *error.descriptor.in();
  // Passing on without a report or thunks keeps an error that an inner guard has already handled
  // from being handled twice.
  if (descriptor.recovery == RecoveryMethod::BAIL_OUT) {
    return {ErrorStatus::rethrow};
  }

  log->report(descriptor.diagnostic, error.where, descriptor.description);
  // Runs before any recovery, so that scopes are closed when the next declaration begins.
  run(descriptor.thunks);
  if (descriptor.recovery == RecoveryMethod::RESUME) {
    return accept_up_to(scanner, error.where);
  }
  if (const auto end = end_of_declaration(error.where, scanner.last)) {
    return accept_up_to(scanner, *end);
  }

  log->report(descriptor.diagnostic, error.where,
              "unable to recover from previous error: bailing out");
  // The descriptor can be changed for good, since a parser serves one parse and this ends it.
  descriptor.recovery = RecoveryMethod::BAIL_OUT;
  return {ErrorStatus::rethrow};
}

ErrorStatus BailOutHandler::operator()(const Scanner&, [[maybe_unused]] const Error& error) const {
  assert(error.descriptor->recovery == RecoveryMethod::BAIL_OUT);
  // With nested modules the innermost guard comes first, so scopes close from the inside out.
  run(thunks);
  return {ErrorStatus::rethrow};
}

}  // namespace NORQ::IDL2::Parsing
