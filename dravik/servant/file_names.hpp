#pragma once

#include <string>

#include "dravik/command_line/command_line.hpp"

namespace DRAVIK::Servant {

// The names that follow from that of the input and from the options.
struct FileNames {
  std::string header;
  std::string source;

  // What the IDL compiler will make of the input and of the executor mapping.
  std::string skeleton_header;
  std::string executor_stub_header;

  std::string guard;
  std::string export_macro;    // May be empty.
  std::string export_include;  // May be empty.
};

// `input` is a file name without its directory, and empty for standard input. Throws
// GenerationError for an option whose expression is malformed, and for a name that is to be
// included but cannot be.
FileNames derive_file_names(const CommandLine& command_line, const std::string& input);

}  // namespace DRAVIK::Servant
