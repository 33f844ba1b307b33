#include "dravik/command_line/command_line.hpp"

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

#include "norq/compiler_elements/character.hpp"

namespace DRAVIK {
namespace {

using Option = CommandLine::Option;

bool is_separator(std::string_view word) { return word == "-" || word == "--"; }

std::optional<Option> parse_option(std::string_view word) {
  word.remove_prefix(word.starts_with("--") ? 2 : 1);
  const std::size_t equals = word.find('=');
  const std::string name(word.substr(0, equals));
  if (name.empty() || std::ranges::any_of(name, NORQ::CompilerElements::is_space)) {
    return std::nullopt;
  }
  if (equals == std::string_view::npos) {
    return Option{Option::Form::SEPARATE, name, ""};
  }
  if (equals + 1 == word.size()) {
    return std::nullopt;
  }
  return Option{Option::Form::JOINED, name, std::string(word.substr(equals + 1))};
}

void warn_of_swallowed_argument(const CommandLine& command_line) {
  if (command_line.separator || command_line.options.empty()) {
    return;
  }
  const auto& [form, name, value] = command_line.options.back();
  if (form == Option::Form::SEPARATE && !value.empty()) {
    std::cerr << "command line: assuming <" << value << "> to be a value of option <" << name
              << "> and not the first argument\n"
              << "command line: write ... --" << name << " -- " << value
              << " ... to indicate otherwise\n";
  }
}

}  // namespace

bool CommandLine::get_value(std::string_view name, bool fallback) const {
  return std::ranges::find(options, name, &Option::name) != options.end() || fallback;
}

std::string CommandLine::get_value(std::string_view name, const std::string& fallback) const {
  const auto option = std::ranges::find(options, name, &Option::name);
  return option == options.end() || option->value.empty() ? fallback : option->value;
}

bool parse_command_line(int argc, const char* const* argv, CommandLine& command_line) {
  const std::vector<std::string> words(argv, argv + argc);
  auto word = words.begin();
  if (word == words.end() || word->empty()) {
    return false;
  }
  command_line.command = *word++;

  while (word != words.end() && word->starts_with('-') && !command_line.separator) {
    if (is_separator(*word)) {
      command_line.separator = true;
      ++word;
      continue;
    }
    std::optional<Option> option = parse_option(*word++);
    if (!option) {
      return false;
    }
    if (option->form == Option::Form::SEPARATE && word != words.end() && !word->empty() &&
        !word->starts_with('-')) {
      option->value = *word++;
    }
    command_line.options.push_back(std::move(*option));
  }
  command_line.arguments.assign(word, words.end());

  warn_of_swallowed_argument(command_line);
  return std::ranges::none_of(command_line.arguments, &std::string::empty);
}

}  // namespace DRAVIK
