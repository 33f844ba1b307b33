#pragma once

#include <string>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
#include "dravik/executor_mapping/context.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/outputs.hpp"
#include "dravik/generation/substitution.hpp"

namespace DRAVIK {

// Writes the local executor mapping: the IDL interfaces that a component's author implements.
class ExecutorMappingGenerator {
 public:
  static constexpr OutputName OUTPUT_NAME{"lem-file-suffix", "E.idl", "lem-file-regex"};

  ExecutorMappingGenerator(const CommandLine& command_line, Outputs& outputs)
      : command_line_(command_line), outputs_(outputs) {}

  static void options(CL::Description& description);

  // What the mapping is written for. `file_name` is that of the input, without its directory, and
  // empty for standard input. Throws GenerationError if the mapping would declare one name for two
  // declarations, or could not include the input, so it is to run before any output of the run is
  // opened.
  ExecutorMapping::Context prepare(SemanticGraph::TranslationUnit& unit,
                                   const std::string& file_name) const;

  // For standard input the mapping goes to standard output.
  void generate(SemanticGraph::TranslationUnit& unit, const std::string& file_name,
                const ExecutorMapping::Context& context) const;

 private:
  const CommandLine& command_line_;
  Outputs& outputs_;
};

}  // namespace DRAVIK
