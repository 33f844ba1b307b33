#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dravik/command_line/command_line.hpp"

namespace DRAVIK {

// Rewrites every match in `source` by an expression of the form "/pattern/format/", in Perl's
// syntax. The delimiter cannot be escaped, and what stands before the first or after the third is
// ignored. Throws GenerationError for an expression that is malformed.
std::string regex_substitute(const std::string& source, const std::string& expression,
                             char delimiter = '/');

constexpr std::array<std::string_view, 2> IDL_EXTENSIONS{".idl", ".cidl"};

// Puts `suffix`, as it stands, in the place of the first of `extensions` that ends `file_name`, or
// else at the end. A suffix is no expression: "$&" and "\n" in it stay as they are.
std::string replace_extension(std::string_view file_name, std::string_view suffix,
                              std::span<const std::string_view> extensions = IDL_EXTENSIONS);

// `file_name`, which an include line is to name. Throws GenerationError if it holds a quote or a
// line break, either of which would end that line.
std::string includable(std::string file_name);

// The two options by which one output is named after the input.
struct OutputName {
  std::string_view suffix_option;
  const char* default_suffix;
  std::string_view regex_option;  // When it is given, the suffix plays no part.

  std::string suffix(const CommandLine& command_line) const;
  std::string derive(const CommandLine& command_line, const std::string& file_name) const;
};

}  // namespace DRAVIK
