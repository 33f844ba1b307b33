#pragma once

#include <string>
#include <vector>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/outputs.hpp"

namespace DRAVIK {

// Writes the servant header and source: the C++ glue between the container and the executors of
// each composition.
class ServantGenerator {
 public:
  ServantGenerator(const CommandLine& command_line, Outputs& outputs)
      : command_line_(command_line), outputs_(outputs) {}

  static void options(CL::Description& description);

  // The files that `generate` writes, named before anything is written. Throws GenerationError for
  // an option whose expression is malformed, and for a name that is to be included but cannot be.
  std::vector<std::string> output_files(const std::string& file_name) const;

  // `file_name` is that of the input, without its directory. For standard input it is empty, and
  // both texts go to standard output. Needs VariableSizeMarker to have run. Throws GenerationError
  // for a source that the servants cannot serve, such as one whose names they would declare twice.
  void generate(SemanticGraph::TranslationUnit& unit, const std::string& file_name) const;

 private:
  const CommandLine& command_line_;
  Outputs& outputs_;
};

}  // namespace DRAVIK
