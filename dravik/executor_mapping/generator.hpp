#pragma once

#include <string>
#include <vector>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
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

  // The file that `generate` writes, if any, named before anything is written.
  std::vector<std::string> output_files(const std::string& file_name) const;

  // `file_name` is that of the input, without its directory. For standard input it is empty, and
  // the mapping goes to standard output. Throws GenerationError, before anything is written, if it
  // would declare one name for two declarations of the source.
  void generate(SemanticGraph::TranslationUnit& unit, const std::string& file_name) const;

 private:
  const CommandLine& command_line_;
  Outputs& outputs_;
};

}  // namespace DRAVIK
