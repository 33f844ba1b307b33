#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DRAVIK::Servant {

// An operation of the generated code. Its texts may hold placeholders. The environment, which is
// the last parameter of every operation, and the system exception go without saying.
struct Signature {
  std::string result = "void";
  std::string name;
  std::vector<std::string> parameters{};
  std::vector<std::string_view> raises{};
  bool has_throw_spec = true;
  bool uses_environment = true;

  // For a place that spells or names the parameters otherwise.
  Signature with_parameters(std::vector<std::string> spellings) const;
  Signature ignoring_environment() const;
};

inline constexpr std::string_view OPENING = " (\n";

// Both are texts for EmitterContext::write, up to the semicolon or the body. `opening` stands
// between the name and the first parameter.
std::string declaration_head(const Signature& signature, std::string_view specifier,
                             std::string_view opening);
std::string definition_head(const Signature& signature, std::string_view qualifier);

// "name (arguments);", which passes on the parameters. Each of them must end in its name.
std::string forwarding_call(const Signature& signature);

}  // namespace DRAVIK::Servant
