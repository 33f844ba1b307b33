#include "dravik/servant/file_names.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "dravik/executor_mapping/generator.hpp"
#include "dravik/generation/substitution.hpp"
#include "norq/compiler_elements/character.hpp"

namespace DRAVIK::Servant {
namespace {

using NORQ::CompilerElements::continues_identifier;
using NORQ::CompilerElements::starts_identifier;

constexpr OutputName HEADER_NAME{"hdr-file-suffix", "_svnt.h", "hdr-file-regex"};
constexpr OutputName SOURCE_NAME{"src-file-suffix", "_svnt.cpp", "src-file-regex"};

std::string upcase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The name of the input in capitals, with `suffix` in the place of its extension.
std::string macro_name(const std::string& prefix, const std::string& input,
                       const std::string& suffix) {
  constexpr std::array<std::string_view, 2> EXTENSIONS{".IDL", ".CIDL"};
  std::string name = prefix + replace_extension(upcase(input), suffix, EXTENSIONS);
  std::ranges::replace_if(
      name, [](char c) { return !continues_identifier(c); }, '_');
  return starts_identifier(name.front()) ? name : '_' + name;
}

// Standard input gives an expression no name to work on, and no file is written by it.
bool named_by_expression(const OutputName& output, const CommandLine& command_line,
                         const std::string& input) {
  return !input.empty() && !command_line.get_value(output.regex_option, "").empty();
}

std::string output_name(const OutputName& output, const CommandLine& command_line,
                        const std::string& input) {
  return named_by_expression(output, command_line, input)
             ? output.derive(command_line, input)
             : replace_extension(input, output.suffix(command_line));
}

std::string stub_header(const std::string& idl_file) {
  constexpr std::array<std::string_view, 1> EXTENSION{".idl"};
  return replace_extension(idl_file, "C.h", EXTENSION);
}

std::string executor_stub_header(const CommandLine& command_line, const std::string& input) {
  const OutputName& mapping = ExecutorMappingGenerator::OUTPUT_NAME;
  return named_by_expression(mapping, command_line, input)
             ? stub_header(mapping.derive(command_line, input))
             : replace_extension(input, stub_header(mapping.suffix(command_line)));
}

}  // namespace

FileNames derive_file_names(const CommandLine& command_line, const std::string& input) {
  const std::string export_macro = input.empty() ? "" : macro_name("", input, "_SVNT_Export");
  return {
      .header = includable(output_name(HEADER_NAME, command_line, input)),
      .source = output_name(SOURCE_NAME, command_line, input),
      .skeleton_header = includable(replace_extension(input, "S.h")),
      .executor_stub_header = includable(executor_stub_header(command_line, input)),
      .guard = macro_name("VESK_GLUE_SESSION_", input, upcase(HEADER_NAME.suffix(command_line))),
      .export_macro = command_line.get_value("export-macro", export_macro),
      .export_include = includable(command_line.get_value("export-include", "")),
  };
}

}  // namespace DRAVIK::Servant
