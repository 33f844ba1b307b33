#pragma once

#include <iosfwd>

#include <boost/filesystem/path.hpp>

#include "dravik/command_line/command_line.hpp"
#include "norq/idl2/semantic_graph/translation.hpp"
#include "norq/idl2/token.hpp"

// What the compiler can do with a source. Both report on standard error and tell whether they
// succeeded; a source that fails to read throws std::ios_base::failure.

namespace DRAVIK {

// Copies the preprocessed source to standard output.
bool preprocess(std::istream& source);

// What the front end makes of a source. The caller holds it, and so decides when it is freed.
struct Program {
  NORQ::IDL2::TokenList tokens;
  NORQ::IDL2::SemanticGraph::TranslationUnit unit;
};

// `path` is that of the source as the user gave it, and empty for standard input. `program` must be
// empty. Nothing is written unless the source is correct.
bool compile(std::istream& source, const boost::filesystem::path& path,
             const CommandLine& command_line, Program& program);

}  // namespace DRAVIK
