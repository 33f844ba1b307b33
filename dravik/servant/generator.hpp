#pragma once

#include <string>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/outputs.hpp"
#include "dravik/servant/file_names.hpp"
#include "dravik/servant/plan.hpp"

namespace DRAVIK {

// Writes the servant header and source: the C++ glue between the container and the executors of
// each composition.
class ServantGenerator {
 public:
  ServantGenerator(const CommandLine& command_line, Outputs& outputs)
      : command_line_(command_line), outputs_(outputs) {}

  static void options(CL::Description& description);

  // What both files will hold, their names, and the whole header.
  struct Prepared {
    Servant::FileNames names;
    Servant::Plan plan;
    std::string header;
  };

  // `file_name` is that of the input, without its directory, and empty for standard input. Throws
  // GenerationError for a source or options that it cannot serve, so it is to run before any
  // output of the run is opened. Needs VariableSizeMarker to have run.
  Prepared prepare(SemanticGraph::TranslationUnit& unit, const std::string& file_name) const;

  // For standard input both texts go to standard output.
  void generate(const Prepared& prepared, const std::string& file_name) const;

 private:
  const CommandLine& command_line_;
  Outputs& outputs_;
};

}  // namespace DRAVIK
