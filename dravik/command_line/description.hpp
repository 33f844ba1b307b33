#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace DRAVIK::CL {

struct OptionDescription {
  std::string name;
  std::string argument{};  // What its value is called; empty for a flag.
  std::string description;
  bool optional = true;
};

// The usage of a program, to which each of its parts adds the options that it reads.
struct Description {
  explicit Description(std::string program) : name(std::move(program)) {}

  void add_option(OptionDescription option) { options.push_back(std::move(option)); }
  void add_argument(std::string argument) { arguments.push_back(std::move(argument)); }

  std::string name;
  std::vector<OptionDescription> options;
  std::vector<std::string> arguments;
};

void print_text(std::ostream& os, const Description& description);

// The texts of the description are not escaped.
void print_html(std::ostream& os, const Description& description);

}  // namespace DRAVIK::CL
