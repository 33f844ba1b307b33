#include "dravik/servant/generator.hpp"

#include "dravik/servant/file_names.hpp"
#include "dravik/servant/header/file.hpp"
#include "dravik/servant/plan.hpp"
#include "dravik/servant/source/file.hpp"

namespace DRAVIK {

void ServantGenerator::options(CL::Description& description) {
  description.add_option({.name = "hdr-file-suffix",
                          .argument = "suffix",
                          .description = "Use provided suffix instead of default '_svnt.h' when "
                                         "constructing name of servant header file."});
  description.add_option({.name = "hdr-file-regex",
                          .argument = "regex",
                          .description = "Use provided regular expression when constructing name "
                                         "of servant header file."});
  description.add_option({.name = "src-file-suffix",
                          .argument = "suffix",
                          .description = "Use provided suffix instead of default '_svnt.cpp' when "
                                         "constructing name of servant source file."});
  description.add_option({.name = "src-file-regex",
                          .argument = "regex",
                          .description = "Use provided regular expression when constructing name "
                                         "of servant source file."});
  description.add_option({.name = "export-macro",
                          .argument = "macro",
                          .description = "Use provided macro instead of default 'NAME_SVNT_Export' "
                                         "to export servant classes and creator functions."});
  description.add_option({.name = "export-include",
                          .argument = "file",
                          .description = "Include provided file, which defines the export macro, "
                                         "in servant header file."});
}

std::vector<std::string> ServantGenerator::output_files(const std::string& file_name) const {
  const Servant::FileNames names = Servant::derive_file_names(command_line_, file_name);
  if (file_name.empty()) {
    return {};
  }
  return {names.header, names.source};
}

void ServantGenerator::generate(SemanticGraph::TranslationUnit& unit,
                                const std::string& file_name) const {
  using namespace Servant;
  const FileNames names = derive_file_names(command_line_, file_name);
  NameClaims claims(NameClaims::Language::CXX, &unit);
  const Plan plan = make_plan(unit, names, claims);

  const auto write = [&](const std::string& name, const Outputs::Writer& writer) {
    if (file_name.empty()) {
      outputs_.write_standard_output(writer);
    } else {
      outputs_.write_file(name, writer, "unable to open file in write mode",
                          Outputs::Unopened::TO_STANDARD_OUTPUT);
    }
  };
  // A member of a class is claimed as the header declares it. The run writes nothing if a claim is
  // refused, so the header need not be whole before it is written.
  write(names.header,
        [&](auto& os) { Header::ServantHeaderEmitter(os, names).generate(plan, claims); });
  write(names.source, [&](auto& os) { Source::ServantSourceEmitter(os, names).generate(plan); });
}

}  // namespace DRAVIK
