#pragma once

#include <string>
#include <vector>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/outputs.hpp"

namespace DRAVIK {

// Writes one XML component descriptor for each composition, named after it.
class DescriptorGenerator {
 public:
  DescriptorGenerator(const CommandLine& command_line, Outputs& outputs)
      : command_line_(command_line), outputs_(outputs) {}

  static void options(CL::Description& description);

  // The files that `generate` writes, named before anything is written.
  std::vector<std::string> output_files(SemanticGraph::TranslationUnit& unit) const;

  void generate(SemanticGraph::TranslationUnit& unit) const;

 private:
  std::string output_name(const SemanticGraph::Composition& composition) const;

  const CommandLine& command_line_;
  Outputs& outputs_;
};

}  // namespace DRAVIK
