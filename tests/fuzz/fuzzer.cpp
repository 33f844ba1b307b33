// Takes bytes through the front end and, when they are a correct source, through all generators.
// What follows a form feed becomes the file b.idl, for the source to include.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <boost/filesystem/operations.hpp>

#include "dravik/pipeline.hpp"
#include "norq/idl2/semantic_graph/name.hpp"

namespace {

namespace fs = boost::filesystem;

// An empty working directory, and standard error in a string, for one run.
class Sandbox {
 public:
  Sandbox() {
    fs::create_directory(directory_);
    fs::current_path(directory_);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  ~Sandbox() {
    std::cerr.rdbuf(real_errors_);
    fs::current_path(home_);
    fs::remove_all(directory_);
  }

  std::string errors() const { return errors_.str(); }

 private:
  fs::path home_ = fs::current_path();
  fs::path directory_ = fs::temp_directory_path() / fs::unique_path();
  std::stringbuf errors_;
  std::streambuf* real_errors_ = std::cerr.rdbuf(&errors_);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t form_feed = bytes.find('\f');
  std::istringstream source{std::string(bytes.substr(0, form_feed))};

  const Sandbox sandbox;
  if (form_feed != std::string_view::npos) {
    std::ofstream("b.idl") << bytes.substr(form_feed + 1);
  }

  DRAVIK::CommandLine command_line;
  const char* const words[] = {"dravik", "-I.", "--lem-force-all"};
  DRAVIK::parse_command_line(size % 2 == 0 ? 2 : 3, words, command_line);

  try {
    DRAVIK::Program program;
    const bool succeeded = DRAVIK::compile(source, "a.cidl", command_line, program);
    const std::string errors = sandbox.errors();
    const bool silent = errors.empty() || errors == "no tokens produced so nothing to parse\n";
    if (succeeded != silent) {
      std::abort();
    }
  } catch (const NORQ::IDL2::SemanticGraph::InvalidName&) {
    // A name such as "a::". No other exception may get this far.
  }
  return 0;
}
