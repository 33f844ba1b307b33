/*
 * Resolves an include statement to a file, reads it and parses it on the spot with the same
 * factory, so that its declarations join the graph of the translation unit. include_file() drives
 * the steps: find() picks the path, already_included() drops repeats, and compile() switches to
 * the region of the included file and back. files_ is the stack of files being read, with the
 * principal source at the bottom. Nested includes come back to include_file() on this same object,
 * so compile() has to restore what it changes.
 */
#include "norq/idl3/semantic_action/impl/include.hpp"

#include <utility>

#include <boost/filesystem/operations.hpp>

#include "norq/compiler_elements/file_set.hpp"
#include "norq/compiler_elements/source_file.hpp"
#include "norq/idl3/lexical_analyzer.hpp"
#include "norq/idl3/parse.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {
namespace {

namespace fs = boost::filesystem;
using namespace CompilerElements;

// ".." stays, since across a symbolic link it does not undo the element before it.
fs::path normalize_path(const fs::path& path) {
  fs::path result;
  for (const fs::path& element : path) {
    // "./a/./b.idl" becomes "a/b.idl", so both spellings count as the same path.
    if (element.native() != ".") {
      result /= element;
    }
  }
  return result;
}

}  // namespace

Include::Include(IDL2::SemanticAction::Impl::Context& context,
                 CompilerElements::Context& compilation, Diagnostic::Stream& dout,
                 SemanticAction::Factory& factory)
    : Base(context), compilation_(compilation), dout_(dout), factory_(factory) {
  const Path& principal = compilation.get<Path>(FILE_PATH);
  // An empty path stays empty, and so does its parent_path(): a quoted include in standard input
  // is then looked for relative to the working directory.
  files_.push_back(principal.empty() ? principal : normalize_path(fs::absolute(principal)));

  FileSet sources;
  if (principal.empty()) {
    sources.insert("/dev/stdin", "standard input");  // It may be a redirected file.
  } else {
    sources.insert(principal);
  }
  compilation.set(SOURCE_FILES, std::move(sources));
}

void Include::include_file(const StringLiteralPtr& file, bool bracketed) {
  const Statement statement{
      file->value(), bracketed,
      (bracketed ? "include <" : "include \"") + file->value() + (bracketed ? '>' : '"')};
  trace(statement.trace_prefix);
  trace(statement.trace_prefix, ": staring resolution.");

  try {
    const std::optional<Path> path = find(statement);
    if (!path) {
      std::cerr << file << ": error: file not found.\n";
      return;
    }
    if (already_included(*path)) {
      return;
    }

    // A device or a pipe is no source: it might never end.
    std::ifstream stream = fs::is_regular_file(*path) ? open_source(*path) : std::ifstream();
    // Also true of the default-constructed stream that stands for anything but a regular file.
    if (!stream.is_open()) {
      report_open_failure(file->lexeme());
      return;
    }
    trace(statement.trace_prefix, ": resolved to ", path->string());
    const IDL2::TokenList tokens = IDL2::read_tokens<LexicalAnalyzer>(stream);
    stream.close();  // Before its own includes are opened.
    compile(statement, *path, tokens);
  } catch (const fs::filesystem_error&) {
    report_open_failure(file->lexeme());
  } catch (const std::ios_base::failure& failure) {
    report_read_failure(file->lexeme(), failure);
  }
}

std::optional<fs::path> Include::find(const Statement& statement) const {
  // Returned without a test for existence, so a missing absolute path is reported as a failure to
  // open and not as a file not found.
  if (statement.written.is_absolute()) {
    return normalize_path(statement.written);
  }

  const auto consider = [&](const Path& directory) -> std::optional<Path> {
    Path candidate = normalize_path(directory / statement.written);
    trace(statement.trace_prefix, ": considering ", candidate.string());
    return fs::exists(candidate) ? std::optional(std::move(candidate)) : std::nullopt;
  };

  // In /src/a/x.idl, a quoted "b.idl" is first tried as /src/a/b.idl and then in the search paths
  // in their order. A bracketed one skips the first step.
  if (!statement.bracketed) {
    if (auto found = consider(files_.back().parent_path())) {
      return found;
    }
  }
  for (const Path& directory : compilation_.get<std::vector<Path>>(INCLUDE_SEARCH_PATHS)) {
    if (auto found = consider(fs::absolute(directory))) {
      return found;
    }
  }
  return std::nullopt;
}

bool Include::already_included(const Path& path) {
  auto& sources = compilation_.get<FileSet>(SOURCE_FILES);
  // The path is marked before the file is opened, so a file that includes itself, directly or
  // through others, is not read again. The second test covers files that were listed without being
  // claimed, as the constructor does with the principal source.
  if (!claimed_.insert(path.string()).second || sources.contains(path)) {
    return true;
  }
  sources.insert(path);
  return false;
}

void Include::compile(const Statement& statement, const Path& path, const IDL2::TokenList& tokens) {
  // The size of the stack is the depth of nesting: 1 when the principal source includes a file. It
  // is tested before the graph is touched.
  IDL2::enforce(IDL2::INCLUDE_LIMIT, files_.size());

  SemanticGraph::TranslationRegion& including = context().region();
  auto& included = tu().new_node<SemanticGraph::TranslationRegion>();
  if (statement.bracketed) {
    tu().new_edge<SemanticGraph::BracketIncludes>(including, included, statement.written);
  } else {
    tu().new_edge<SemanticGraph::QuoteIncludes>(including, included, statement.written);
  }

  // A reference into the compilation context, which holds the path as written during the nested
  // parse. files_ gets the resolved path instead, since quoted includes are searched from its
  // directory.
  Path& reported_path = compilation_.get<Path>(FILE_PATH);
  Path including_path = std::exchange(reported_path, statement.written);
  files_.push_back(path);
  context().set_region(included);

  // An include statement among these tokens leads back here with a deeper stack.
  parse(compilation_, dout_, factory_, tokens);

  // The rest of the including file must add to its own region again, and its next quoted include
  // must be searched from its own directory.
  context().set_region(including);
  files_.pop_back();
  reported_path = std::move(including_path);
}

}  // namespace NORQ::IDL3::SemanticAction::Impl
