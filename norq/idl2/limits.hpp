#pragma once

#include <stdexcept>
#include <string>

// The compiler follows these structures by recursion, so each has a bound that its stack can bear.

namespace NORQ::IDL2 {

struct Limit {
  const char* subject;
  unsigned depth;
};

inline constexpr Limit SCOPE_LIMIT{"nesting of scopes", 256};
inline constexpr Limit PARENTHESIS_LIMIT{"nesting of parentheses", 256};
inline constexpr Limit INCLUDE_LIMIT{"nesting of includes", 256};
inline constexpr Limit INHERITANCE_LIMIT{"depth of inheritance", 1024};
inline constexpr Limit CONTAINMENT_LIMIT{"nesting of member types", 1024};

// The parser reports it, with the place that it had reached, and abandons the compilation.
class LimitExceeded : public std::runtime_error {
 public:
  explicit LimitExceeded(const Limit& limit)
      : runtime_error(std::string(limit.subject) + " exceeds the limit of " +
                      std::to_string(limit.depth)) {}
};

inline void enforce(const Limit& limit, std::size_t depth) {
  if (depth > limit.depth) {
    throw LimitExceeded(limit);
  }
}

}  // namespace NORQ::IDL2
