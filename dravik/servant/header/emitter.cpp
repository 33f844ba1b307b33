#include "dravik/servant/header/emitter.hpp"

#include <string>

namespace DRAVIK::Servant::Header {
namespace {

// A name may hold placeholders.
bool is_name_character(char c) {
  return c == '_' || c == '$' || c == '{' || c == '}' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name that ends `text`, if it is one.
std::string_view last_name(std::string_view text) {
  text = text.substr(0, text.find_last_not_of(" \n") + 1);
  std::size_t start = text.size();
  while (start > 0 && is_name_character(text[start - 1])) {
    --start;
  }
  const std::string_view name = text.substr(start);
  return name.empty() || name.front() == '}' || (name.front() >= '0' && name.front() <= '9')
             ? std::string_view()
             : name;
}

std::string without_comments(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (!line.substr(std::min(line.find_first_not_of(' '), line.size())).starts_with("//")) {
      kept.append(line).append("\n");
    }
  }
  return kept;
}

}  // namespace

void Emitter::declare_members(std::string_view text) const {
  const std::string code = without_comments(text);
  std::string_view rest = code;
  for (std::size_t end = rest.find(';'); end != std::string_view::npos; end = rest.find(';')) {
    const std::string_view statement = rest.substr(0, end);
    const std::string_view name = last_name(statement.substr(0, statement.find('(')));
    if (!name.empty()) {
      context_.claim(name);
    }
    rest.remove_prefix(end + 1);
  }
  write(text);
}

}  // namespace DRAVIK::Servant::Header
