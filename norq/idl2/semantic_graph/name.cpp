/*
 * Checks, splits and joins names. A Name keeps both its components and its full text, so its
 * constructors must leave the two in agreement: one derives the components from the text, another
 * the text from the components. Malformed input throws.
 */
#include "norq/idl2/semantic_graph/name.hpp"

#include <ostream>
#include <utility>

namespace NORQ::IDL2::SemanticGraph {

SimpleName::SimpleName(std::string_view text) : text_(text) {
  if (text.find(':') != std::string_view::npos) {
    throw InvalidName();
  }
}

SimpleName operator+(const SimpleName& name, std::string_view suffix) {
  return SimpleName(name.str() + std::string(suffix));
}

SimpleName operator+(std::string_view prefix, const SimpleName& name) {
  return SimpleName(std::string(prefix) + name.str());
}

Name::Name(std::string_view text) : text_(text) {
  for (;;) {
    const std::size_t separator = text.find("::");
    const std::string_view component = text.substr(0, separator);
    // "::A" gives an empty component and then A, but "A::" and "A::::B" throw at the empty one
    // after A.
    if (component.empty() && !components_.empty()) {
      throw InvalidName();
    }
    // A single colon is no separator, so "A:B" arrives here whole and SimpleName refuses it.
    components_.emplace_back(component);
    if (separator == std::string_view::npos) {
      return;
    }
    text.remove_prefix(separator + 2);
  }
}

Name::Name(Iterator begin, Iterator end) : components_(begin, end) {
  if (components_.empty()) {
    throw InvalidName();
  }
  text_ = join("::");
}

std::string Name::join(std::string_view separator) const {
  // There is a first component to read, since no constructor leaves the list empty. Joined with
  // "_", "::A::B" gives "_A_B".
  std::string text = begin()->str();
  for (auto component = begin() + 1; component != end(); ++component) {
    text.append(separator).append(component->str());
  }
  return text;
}

ScopedName::ScopedName(Name name) : Name(std::move(name)) {
  if (!scoped()) {
    throw InvalidName();
  }
}

ScopedName ScopedName::scope_name() const {
  if (simple()) {
    throw FileScope();
  }
  // For "::A::B" this is "::A", and for "::A" the file scope.
  return {begin(), end() - 1};
}

std::ostream& operator<<(std::ostream& os, const SimpleName& name) { return os << name.str(); }
std::ostream& operator<<(std::ostream& os, const Name& name) { return os << name.str(); }

}  // namespace NORQ::IDL2::SemanticGraph
