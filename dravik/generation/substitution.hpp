#pragma once

#include <string>
#include <string_view>

#include "dravik/command_line/command_line.hpp"

namespace DRAVIK {

// Rewrites every match in `source` by an expression of the form "/pattern/format/", in Perl's
// syntax. The delimiter cannot be escaped, and what stands before the first or after the third is
// ignored. Throws GenerationError for an expression that is malformed.
std::string regex_substitute(const std::string& source, const std::string& expression,
                             char delimiter = '/');

// Puts `suffix` in the place of a trailing ".idl" or ".cidl", or else at the end.
std::string replace_extension(const std::string& file_name, const std::string& suffix);

// The two options by which one output is named after the input.
struct OutputName {
  std::string_view suffix_option;
  const char* default_suffix;
  std::string_view regex_option;  // When it is given, the suffix plays no part.

  std::string suffix(const CommandLine& command_line) const;
  std::string derive(const CommandLine& command_line, const std::string& file_name) const;
};

}  // namespace DRAVIK
