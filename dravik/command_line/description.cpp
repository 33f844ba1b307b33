#include "dravik/command_line/description.hpp"

#include <ostream>

namespace DRAVIK::CL {
namespace {

std::string synopsis(const Description& description, const char* open, const char* close) {
  std::string text = description.name + (description.options.empty() ? "" : " { OPTIONS }");
  for (const std::string& argument : description.arguments) {
    text.append(" ").append(open).append(argument).append(close);
  }
  return text;
}

std::string option_line(const OptionDescription& option) {
  const std::string text =
      "--" + option.name + (option.argument.empty() ? "" : " ") + option.argument;
  return option.optional ? '[' + text + ']' : text;
}

}  // namespace

void print_text(std::ostream& os, const Description& description) {
  os << synopsis(description, "<", ">") << "\n\n";
  for (const OptionDescription& option : description.options) {
    os << option_line(option) << "\n\t\t" << option.description << '\n';
  }
}

void print_html(std::ostream& os, const Description& description) {
  os << "<html>\n<body>\n<div align=\"center\">\n"
     << "<table width=\"700\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n<tr>\n<td>\n"
     << "<p>\n<code>\n"
     << synopsis(description, "&lt;", "&gt;") << "\n</code>\n</p>\n<dl>\n";
  for (const OptionDescription& option : description.options) {
    os << "<dt>\n<code>\n" << option_line(option) << "\n</code>\n</dt>\n";
    os << "<dd>\n<p>\n" << option.description << "\n</p>\n</dd>\n";
  }
  os << "</dl>\n</td>\n</tr>\n</table>\n</div>\n</body>\n</html>\n";
}

}  // namespace DRAVIK::CL
