#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DRAVIK {

// The words of a command line, sorted into options and arguments. Options are not checked against
// any list: one that nothing asks for is ignored.
struct CommandLine {
  struct Option {
    enum class Form { JOINED, SEPARATE };  // "--name=value", and "--name" or "--name value".

    Form form;
    std::string name;  // Without its dashes.
    std::string value;
  };

  // For a flag: true when it is given, whatever its value.
  bool get_value(std::string_view name, bool fallback) const;

  // The value of the first option of that name; an empty value counts as none.
  std::string get_value(std::string_view name, const std::string& fallback) const;
  std::string get_value(std::string_view name, const char* fallback) const {
    return get_value(name, std::string(fallback));
  }

  std::string command;
  std::vector<Option> options;
  std::vector<std::string> arguments;
  bool separator = false;  // Whether "-" or "--" ended the options.
};

// Options come first, and one without "=" takes the next word as its value unless that begins with
// a dash; a warning on standard error says so where the word may have been meant as the argument.
// Returns false for an empty word and for a malformed option.
bool parse_command_line(int argc, const char* const* argv, CommandLine& command_line);

}  // namespace DRAVIK
