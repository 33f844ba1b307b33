#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace NORQ::IDL2::SemanticGraph {

// Thrown by the constructors below for a text that is no name of their kind.
class InvalidName {};

// One identifier. It may be empty or hold blanks ("unsigned long"), but never a colon.
class SimpleName {
 public:
  explicit SimpleName(std::string_view text);

  const std::string& str() const { return text_; }

  auto operator<=>(const SimpleName&) const = default;

 private:
  std::string text_;
};

SimpleName operator+(const SimpleName& name, std::string_view suffix);
SimpleName operator+(std::string_view prefix, const SimpleName& name);

// One or more simple names with "::" between them. Only the first may be empty, which makes the
// name absolute.
class Name {
 public:
  using Iterator = std::vector<SimpleName>::const_iterator;

  Name(const SimpleName& name) : components_{name}, text_(name.str()) {}
  explicit Name(std::string_view text);
  Name(Iterator begin, Iterator end);

  Iterator begin() const { return components_.begin(); }
  Iterator end() const { return components_.end(); }

  bool scoped() const { return components_.front().str().empty(); }
  bool simple() const { return components_.size() == 1; }
  const std::string& str() const { return text_; }

  // The text with another separator in place of "::".
  std::string join(std::string_view separator) const;

  bool operator==(const Name& other) const { return text_ == other.text_; }

 private:
  std::vector<SimpleName> components_;
  std::string text_;
};

// An absolute name. The file scope itself is the name of one empty component, and prints as
// nothing.
class ScopedName : public Name {
 public:
  // Thrown when the file scope is asked for the scope around it.
  class FileScope {};

  explicit ScopedName(Name name);
  explicit ScopedName(std::string_view text) : ScopedName(Name(text)) {}
  ScopedName(Iterator begin, Iterator end) : ScopedName(Name(begin, end)) {}
  ScopedName(const ScopedName& scope, const Name& name)
      : ScopedName(scope.str() + "::" + name.str()) {}

  const SimpleName& simple_name() const { return *(end() - 1); }
  ScopedName scope_name() const;

  // The name without its leading "::". The file scope has none.
  Name stripped() const { return {begin() + 1, end()}; }
};

std::ostream& operator<<(std::ostream& os, const SimpleName& name);
std::ostream& operator<<(std::ostream& os, const Name& name);

}  // namespace NORQ::IDL2::SemanticGraph
