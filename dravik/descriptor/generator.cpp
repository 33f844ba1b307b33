#include "dravik/descriptor/generator.hpp"

#include <vector>

#include "dravik/descriptor/document.hpp"
#include "dravik/descriptor/repository_id.hpp"
#include "dravik/generation/substitution.hpp"
#include "dravik/generation/walk.hpp"
#include "dravik/indentation/xml.hpp"

namespace DRAVIK {

void DescriptorGenerator::options(CL::Description& description) {
  description.add_option({.name = "desc-file-suffix",
                          .argument = "suffix",
                          .description = "Use provided suffix instead of default '.ccd' when "
                                         "constructing name of descriptor file."});
  description.add_option({.name = "desc-file-regex",
                          .argument = "regex",
                          .description = "Use provided regular expression when constructing name "
                                         "of descriptor file."});
}

namespace {

std::vector<SemanticGraph::Composition*> compositions_of(SemanticGraph::TranslationUnit& unit) {
  std::vector<SemanticGraph::Composition*> compositions;
  Traversal::Callback<SemanticGraph::Composition> collect(
      [&](auto& composition) { compositions.push_back(&composition); });
  walk_modules(unit, Sources::ALL, collect);
  return compositions;
}

}  // namespace

std::vector<std::string> DescriptorGenerator::output_files(
    SemanticGraph::TranslationUnit& unit) const {
  std::vector<std::string> files;
  for (const SemanticGraph::Composition* composition : compositions_of(unit)) {
    files.push_back(output_name(*composition));
  }
  return files;
}

void DescriptorGenerator::generate(SemanticGraph::TranslationUnit& unit) const {
  const std::vector<SemanticGraph::Composition*> compositions = compositions_of(unit);
  if (compositions.empty()) {
    return;
  }

  apply_repository_declarations(unit);
  for (SemanticGraph::Composition* composition : compositions) {
    outputs_.write_file(output_name(*composition), [&](std::ostream& os) {
      const Indentation::ScopedIndenter<Indentation::XML> indenter(os);
      Descriptor::write_document(os, *composition);
    });
  }
}

std::string DescriptorGenerator::output_name(const SemanticGraph::Composition& composition) const {
  const std::string name = composition.scoped_name().stripped().join("_");
  const std::string expression = command_line_.get_value("desc-file-regex", "");
  return expression.empty() ? name + command_line_.get_value("desc-file-suffix", ".ccd")
                            : regex_substitute(name, expression);
}

}  // namespace DRAVIK
