/*
 * Turns a command line into one run of the compiler and an exit status. Requests for the version
 * or for help are answered first; otherwise the source, a named file or standard input, is either
 * preprocessed or compiled. Failed reads are reported where the source is processed, and other
 * exceptions end up in main.
 */
#include <csignal>
#include <iostream>

#include "dravik/command_line/command_line.hpp"
#include "dravik/command_line/description.hpp"
#include "dravik/descriptor/generator.hpp"
#include "dravik/escaped_exception.hpp"
#include "dravik/executor_mapping/generator.hpp"
#include "dravik/pipeline.hpp"
#include "dravik/servant/generator.hpp"
#include "norq/compiler_elements/source_file.hpp"

namespace DRAVIK {
namespace {

// NOT_STARTED is for runs that end before a source is read; a POSIX parent sees -1 as 255.
enum ExitStatus { SUCCESS = 0, FAILURE = 1, NOT_STARTED = -1 };

// Has to run before any input or output, because the effect of sync_with_stdio after that is left
// to the implementation.
void prepare_streams() {
  // Only on its own can standard input tell a failed read from its end.
  std::ios_base::sync_with_stdio(false);
  // Without these signals, a closed pipe and a file size limit are failed writes like any other.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void print_usage(const CommandLine& command_line) {
  CL::Description usage(command_line.command);
  // Each generator describes its own options, so the usage text follows them without a second list
  // here.
  ExecutorMappingGenerator::options(usage);
  ServantGenerator::options(usage);
  DescriptorGenerator::options(usage);
  usage.add_option({.name = "trace-semantic-actions",
                    .description = "Turn on semantic actions tracing facility."});
  usage.add_option({.name = "preprocess-only",
                    .description = "Run preprocessor only and output result to stdout."});
  usage.add_option({.name = "help", .description = "Display usage information and exit."});
  usage.add_option(
      {.name = "help-html", .description = "Dump usage information in html format and exit."});
  usage.add_argument("cidl file");

  // When both forms of help are asked for, HTML wins.
  const auto print = command_line.get_value("help-html", false) ? CL::print_html : CL::print_text;
  print(std::cerr, usage);
}

// Left to the end of the process: freeing it piece by piece would take a fifth of a large run.
Program& lasting_program() {
  // Made on the first call, so a run that only preprocesses never allocates it. Later calls return
  // the same object, and compile needs an empty one, so it can serve one compilation per process.
  static auto* const program = new Program;
  return *program;
}

ExitStatus process(std::istream& source, const std::string& path, const CommandLine& command_line) {
  try {
    const bool succeeded = command_line.get_value("preprocess-only", false)
                               ? preprocess(source)
                               : compile(source, path, command_line, lasting_program());
    return succeeded ? SUCCESS : FAILURE;
  } catch (const std::ios_base::failure& failure) {
    // An empty path stands for standard input, which has no name to report.
    NORQ::CompilerElements::report_read_failure(path.empty() ? "standard input" : path, failure);
    return FAILURE;
  }
}

// The order of the checks decides between options given together: the version comes before help,
// and both come before the source is opened, so neither needs a readable file.
ExitStatus run(int argc, const char* const* argv) {
  CommandLine command_line;
  if (!parse_command_line(argc, argv, command_line)) {
    std::cerr << "command line syntax error\n"
              << "try " << command_line.command << " --help for usage information\n";
    return NOT_STARTED;
  }

  if (command_line.get_value("version", false)) {
    std::cerr << "VESK CIDL Compiler " DRAVIK_VERSION "\n";
    return SUCCESS;
  }

  if (command_line.get_value("help", false) || command_line.get_value("help-html", false)) {
    print_usage(command_line);
    return SUCCESS;
  }

  if (command_line.arguments.empty()) {
    return process(std::cin, "", command_line);
  }

  const std::string& path = command_line.arguments.front();
  std::ifstream file = NORQ::CompilerElements::open_source(path);
  if (!file.is_open()) {
    NORQ::CompilerElements::report_open_failure(path);
    return NOT_STARTED;
  }
  return process(file, path, command_line);
}

}  // namespace
}  // namespace DRAVIK

int main(int argc, char* argv[]) {
  // An exception that left main would end in std::terminate; caught here, it unwinds the stack and
  // becomes FAILURE.
  try {
    DRAVIK::prepare_streams();
    return DRAVIK::run(argc, argv);
  } catch (...) {
    DRAVIK::report_escaped_exception();
  }
  return DRAVIK::FAILURE;
}
