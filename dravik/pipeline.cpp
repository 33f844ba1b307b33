/*
 * Takes a source through the stages of the compiler: characters to tokens, tokens to a semantic
 * graph, and the graph to the generated files. Each stage starts only if the one before it
 * succeeded. Errors are gathered from several places, the diagnostics of the parser, the detector
 * on std::cerr and the outputs, and any of them makes the result false.
 */
#include "dravik/pipeline.hpp"

#include <iostream>
#include <vector>

#include "dravik/descriptor/generator.hpp"
#include "dravik/error_detector.hpp"
#include "dravik/executor_mapping/generator.hpp"
#include "dravik/generation/error.hpp"
#include "dravik/generation/outputs.hpp"
#include "dravik/generation/variable_size.hpp"
#include "dravik/servant/generator.hpp"
#include "norq/cidl/lexical_analyzer.hpp"
#include "norq/cidl/parse.hpp"
#include "norq/cidl/semantic_action/impl/factory.hpp"

namespace DRAVIK {
namespace {

using namespace NORQ::CompilerElements;
using Path = boost::filesystem::path;

// "-Idir" is an option named "Idir".
std::vector<Path> include_search_paths(const CommandLine& command_line) {
  std::vector<Path> paths;
  for (const CommandLine::Option& option : command_line.options) {
    if (option.name.starts_with('I')) {
      // "Idir" yields "dir", while a plain "I" takes its value. The paths keep the order of the
      // command line.
      paths.emplace_back(option.name == "I" ? option.value : option.name.substr(1));
    }
  }
  return paths;
}

Context make_context(const Path& path, const CommandLine& command_line) {
  Context context;
  context.set(FILE_PATH, path);
  context.set(TRACE_SEMANTIC_ACTION, command_line.get_value("trace-semantic-actions", false));
  context.set(INCLUDE_SEARCH_PATHS, include_search_paths(command_line));
  return context;
}

// Parsing can fail in two ways: it is abandoned by an exception, or it reaches the end with errors
// counted. In both cases the unit may be filled in part, so the caller must not generate from it.
bool build_graph(const NORQ::IDL2::TokenList& tokens, Context& context,
                 SemanticGraph::TranslationUnit& unit) {
  Diagnostic::Stream diagnostics;
  NORQ::CIDL::SemanticAction::Impl::Factory actions(context, diagnostics, unit);
  try {
    NORQ::CIDL::parse(context, diagnostics, actions, tokens);
  } catch (const NORQ::IDL2::Abandoned&) {
    return false;
  }
  return diagnostics.error_count() == 0;
}

bool generate(SemanticGraph::TranslationUnit& unit, const std::string& file_name,
              const CommandLine& command_line, Outputs outputs) {
  try {
    // What can be refused is refused before any output is opened.
    const ExecutorMappingGenerator mapping(command_line, outputs);
    const ExecutorMapping::Context mapped = mapping.prepare(unit, file_name);
    // TypeNameEmitter relies on these marks, so they must be set before anything spells a type
    // with it.
    VariableSizeMarker::mark(unit);
    const ServantGenerator servant(command_line, outputs);
    const ServantGenerator::Prepared servants = servant.prepare(unit, file_name);

    // From here on text is generated, from what the prepare calls returned. An error thrown on the
    // way skips finish and yields false.
    mapping.generate(unit, file_name, mapped);
    servant.generate(servants, file_name);
    DescriptorGenerator(command_line, outputs).generate(unit);
  } catch (const GenerationError& error) {
    std::cerr << error.what() << '\n';
    return false;
  }
  return outputs.finish();
}

}  // namespace

bool preprocess(std::istream& source) {
  const ErrorDetector detector(std::cerr);
  InputStreamAdapter characters(source);
  CPP::Preprocessor preprocessor(characters);

  Outputs outputs;
  outputs.write_standard_output([&](std::ostream& os) {
    // Testing the stream before each character stops the preprocessor as soon as a write fails,
    // instead of reading the rest of the source for nothing.
    for (CPP::Token c = preprocessor.next(); os && c != CPP::Token::eos; c = preprocessor.next()) {
      os.put(c.character());
    }
  });
  // finish stands first so that it runs even when the detector has seen an error.
  return outputs.finish() && !detector.error();
}

bool compile(std::istream& source, const Path& path, const CommandLine& command_line,
             Program& program) {
  const ErrorDetector detector(std::cerr);
  // These are references into the caller's program, so the graph outlives this call.
  auto& [tokens, unit] = program;

  tokens = NORQ::IDL2::read_tokens<NORQ::CIDL::LexicalAnalyzer>(source);
  if (tokens.size() < 2) {
    // Read before the message below goes to std::cerr, the stream the detector was given. An empty
    // source without errors thus counts as success.
    const bool merely_empty = !detector.error();
    std::cerr << "no tokens produced so nothing to parse\n";
    return merely_empty;
  }

  Context context = make_context(path, command_line);
  if (!build_graph(tokens, context, unit) || detector.error()) {
    return false;
  }

  // make_context sets no SOURCE_FILES, so the set can be fetched only after build_graph has worked
  // on the context. For "a/b.cidl" the name passed on is "b.cidl"; for standard input it is empty.
  return generate(unit, path.filename().string(), command_line,
                  Outputs(context.get<FileSet>(SOURCE_FILES)));
}

}  // namespace DRAVIK
