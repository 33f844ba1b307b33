#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "utility/hetero.hpp"

namespace NORQ::CompilerElements {

// Values of any type by name. One carries the settings of a compilation, and every element of the
// semantic graph has its own for what later passes compute.
class Context {
 public:
  class NotFound {};
  class Typing {};

  // Throws Typing, and changes nothing, when the key already holds a value of another type.
  template <typename T>
  void set(std::string_view key, T value) {
    if (count(key)) {
      get<T>(key) = std::move(value);
    } else {
      values_.emplace(key, Utility::Hetero::Container(std::move(value)));
    }
  }

  template <typename T>
  T& get(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
      throw NotFound();
    }
    try {
      return found->second.value<T>();
    } catch (const Utility::Hetero::Typing&) {
      throw Typing();
    }
  }

  template <typename T>
  T get(std::string_view key, T fallback) {
    return count(key) ? get<T>(key) : std::move(fallback);
  }

  bool count(std::string_view key) const { return values_.contains(key); }

 private:
  std::map<std::string, Utility::Hetero::Container, std::less<>> values_;
};

// The keys of a compilation's context.

// The source being parsed as diagnostics name it, a path; empty for standard input.
inline constexpr std::string_view FILE_PATH = "file-path";
// Whether the semantic actions write their trace, a bool.
inline constexpr std::string_view TRACE_SEMANTIC_ACTION = "trace-semantic-action";
// The directories to search for included sources, a vector of paths.
inline constexpr std::string_view INCLUDE_SEARCH_PATHS = "include-search-paths";
// The sources read so far, a FileSet. The include action keeps it.
inline constexpr std::string_view SOURCE_FILES = "source-files";

}  // namespace NORQ::CompilerElements
