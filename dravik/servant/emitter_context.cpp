#include "dravik/servant/emitter_context.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace DRAVIK::Servant {
namespace {

// Returns what stands before the first `delimiter`, and leaves in `text` what stands after it.
std::string_view take_until(char delimiter, std::string_view& text) {
  const std::string_view taken = text.substr(0, text.find(delimiter));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string_view unindented(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool filter_ends_line(std::string_view line) {
  return line.ends_with('{') || line.ends_with('}') || line.ends_with(';');
}

}  // namespace

EmitterContext::EmitterContext(const EmitterContext& outer, Placeholders placeholders,
                               const SemanticGraph::Nameable* declaration, std::string_view scope)
    : EmitterContext(outer, std::move(placeholders)) {
  declaration_ = declaration;
  if (!scope.empty() && claims_ != nullptr) {
    // Scope by scope, each found in the one around it.
    const std::string names = expanded(scope);
    for (std::string_view rest = names; !rest.empty();) {
      const std::size_t separator = rest.find("::");
      scope_ = claims_->place(scope_, rest.substr(0, separator));
      rest.remove_prefix(separator == std::string_view::npos ? rest.size() : separator + 2);
    }
  }
}

void EmitterContext::claim(std::string_view name,
                           const SemanticGraph::Nameable* declaration) const {
  if (claims_ == nullptr) {
    return;
  }
  const SemanticGraph::Nameable& claimant = declaration ? *declaration : *declaration_;
  // Most names that are claimed hold no placeholder, and need no copy.
  const Claimant whom{.declaration = &claimant};
  if (name.find('$') == std::string_view::npos) {
    claims_->claim(scope_, name, whom);
  } else {
    claims_->claim(scope_, expanded(name), whom);
  }
}

void EmitterContext::write(std::string_view text) const {
  if (text.starts_with('\n')) {
    text.remove_prefix(1);
  }

  std::string result;
  result.reserve(2 * text.size());
  for (text = unindented(text); !text.empty(); text = unindented(text)) {
    const std::size_t line = result.size();
    expand(take_until('\n', text), result);
    if (!filter_ends_line(std::string_view(result).substr(line))) {
      result += '\n';
    }
  }
  os_ << result;
}

void EmitterContext::expand(std::string_view line, std::string& result) const {
  result += take_until('$', line);
  while (!line.empty()) {
    take_until('{', line);
    result += value(take_until('}', line));
    result += take_until('$', line);
  }
}

std::string EmitterContext::expanded(std::string_view text) const {
  std::string result;
  expand(text, result);
  return result;
}

const std::string& EmitterContext::value(std::string_view name) const {
  const auto found = std::ranges::find(placeholders_, name, &Placeholder::name);
  if (found != placeholders_.end()) {
    return found->value;
  }
  if (!outer_) {
    throw std::logic_error("no placeholder is named " + std::string(name));
  }
  return outer_->value(name);
}

}  // namespace DRAVIK::Servant
