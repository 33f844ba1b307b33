#include "dravik/servant/generator.hpp"

#include <sstream>
#include <utility>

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

ServantGenerator::Prepared ServantGenerator::prepare(SemanticGraph::TranslationUnit& unit,
                                                     const std::string& file_name) const {
  Servant::FileNames names = Servant::derive_file_names(command_line_, file_name);
  NameClaims claims(NameClaims::Language::CXX, &unit);
  Servant::Plan plan = Servant::make_plan(unit, names, claims);

  // Written here, since a member of a class is claimed as the header declares it.
  std::ostringstream header;
  Servant::Header::ServantHeaderEmitter(header, names).generate(plan, claims);
  return {std::move(names), std::move(plan), std::move(header).str()};
}

void ServantGenerator::generate(const Prepared& prepared, const std::string& file_name) const {
  using namespace Servant;
  const FileNames& names = prepared.names;

  const auto write = [&](const std::string& name, const Outputs::Writer& writer) {
    if (file_name.empty() || !outputs_.write_file(name, writer)) {
      outputs_.write_standard_output(writer);
    }
  };
  write(names.header, [&](auto& os) { os << prepared.header; });
  write(names.source,
        [&](auto& os) { Source::ServantSourceEmitter(os, names).generate(prepared.plan); });
}

}  // namespace DRAVIK
