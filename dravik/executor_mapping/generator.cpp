/*
 * Generates the local executor mapping in two stages. `prepare` collects the nodes to map and can
 * throw GenerationError for clashing names; `generate` takes such a context and writes the output
 * through `emit`. Both read `lem-force-all`, so it must have the same value in each: it decides
 * which nodes are collected and whether the source is included. The emitters share one stream and
 * test nodes against the context, so walking all sources does not map every node.
 */
#include "dravik/executor_mapping/generator.hpp"

#include <ostream>

#include "dravik/executor_mapping/component.hpp"
#include "dravik/executor_mapping/composition.hpp"
#include "dravik/executor_mapping/context.hpp"
#include "dravik/executor_mapping/forward.hpp"
#include "dravik/executor_mapping/home.hpp"
#include "dravik/executor_mapping/layout.hpp"
#include "dravik/generation/generated_text.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK {
namespace {

using namespace ExecutorMapping;

void emit(std::ostream& os, SemanticGraph::TranslationUnit& unit, const Context& context) {
  Indenter indenter(os);

  // Its constructor walks the whole unit to plan, before the walk below writes anything. It stands
  // first in `defines` so that forward declarations land ahead of the module or component that
  // needs them.
  ForwardEmitter forward(context, os, unit);
  ModuleEmitter module(context, os);
  InterfaceEmitter interface(context, os);
  MonolithEmitter monolith(context, os);
  ContextEmitter component_context(context, os);
  HomeImplicitEmitter home_implicit(context, os);
  HomeExplicitEmitter home_explicit(context, os);
  HomeMainEmitter home_main(context, os);
  CompositionEmitter composition(context, os);

  // Emitters of one kind of node write in this order.
  const Traversal::Defines defines(forward, module, interface, monolith, component_context,
                                   home_implicit, home_explicit, home_main, composition);
  // Members of a module go through the same emitters as those at file scope, nested modules
  // included. The edge is attached afterwards because `defines` itself refers to `module`.
  module.edge_traverser(defines);

  IncludesEmitter includes(indenter);
  walk_roots(unit, Sources::ALL, defines, includes);
}

}  // namespace

void ExecutorMappingGenerator::options(CL::Description& description) {
  description.add_option({.name = "lem-file-suffix",
                          .argument = "suffix",
                          .description = "Use provided suffix instead of default 'E' when "
                                         "constructing name of local executor mapping file."});
  description.add_option({.name = "lem-file-regex",
                          .argument = "regex",
                          .description = "Use provided regular expression when constructing name "
                                         "of local executor mapping file."});
  // Has no argument: it is read as a flag that defaults to false.
  description.add_option(
      {.name = "lem-force-all",
       .description = "Force generation of local executor mapping for all IDL types including "
                      "those not used (directly or inderectly) by compositions. This option is "
                      "useful for generating a common portion of local executor mapping used by "
                      "more than one component or composition."});
}

Context ExecutorMappingGenerator::prepare(SemanticGraph::TranslationUnit& unit,
                                          const std::string& file_name) const {
  if (!command_line_.get_value("lem-force-all", false)) {
    return collect_for_compositions(unit);
  }
  // In this mode `generate` writes the file name into an `#include` line, so the call is made here
  // and not for compositions.
  includable(file_name);
  return collect_all(unit);
}

void ExecutorMappingGenerator::generate(SemanticGraph::TranslationUnit& unit,
                                        const std::string& file_name,
                                        const Context& context) const {
  const bool force_all = command_line_.get_value("lem-force-all", false);
  // Captures by reference, so it can be used only while this call of `generate` is running.
  const auto writer = [&](std::ostream& os) {
    os << GeneratedText::FILE_BANNER;
    // With the flag set, "a.idl" gives the line `#include "a.idl"`. An empty name leaves nothing
    // to include.
    if (force_all && !file_name.empty()) {
      os << "#include \"" << file_name << "\"\n";
    }
    emit(os, unit, context);
  };
  // Without a file name there is none to derive an output name from, so the text goes to standard
  // output.
  if (file_name.empty()) {
    outputs_.write_standard_output(writer);
  } else {
    outputs_.write_file(OUTPUT_NAME.derive(command_line_, file_name), writer,
                        "unable to open in write mode");
  }
}

}  // namespace DRAVIK
