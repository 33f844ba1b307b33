#include "dravik/servant/signature.hpp"

#include <utility>

#include "dravik/generation/generated_text.hpp"

namespace DRAVIK::Servant {
namespace {

using namespace GeneratedText;

// The macro that ends a list of parameters or arguments.
struct Environment {
  std::string_view after_others;
  std::string_view alone;
};

struct Form {
  std::string_view specifier{};
  std::string_view qualifier{};
  std::string_view opening = OPENING;
  Environment used;
  Environment ignored;
};

// One to a line. The macro brings its own comma.
std::string list(const auto& items, Environment environment) {
  std::string text;
  for (const auto& item : items) {
    text.append(item).append(&item == &items.back() ? "\n" : ",\n");
  }
  return text.append(items.empty() ? environment.alone : environment.after_others).append(")");
}

std::string throw_spec(const std::vector<std::string_view>& exceptions) {
  if (exceptions.empty()) {
    return std::string(SYSTEM_EXCEPTION_THROW_SPEC);
  }
  std::string text(THROW_SPEC_OPENING);
  text.append("\n").append(SYSTEM_EXCEPTION);
  for (const std::string_view exception : exceptions) {
    text.append(",\n").append(exception);
  }
  return text.append("))");
}

std::string head(const Signature& signature, const Form& form) {
  std::string text(form.specifier);
  text.append(signature.result).append("\n");
  text.append(form.qualifier).append(signature.name).append(form.opening);
  text.append(list(signature.parameters, signature.uses_environment ? form.used : form.ignored));
  if (signature.has_throw_spec) {
    text.append("\n").append(throw_spec(signature.raises));
  }
  return text;
}

}  // namespace

Signature Signature::with_parameters(std::vector<std::string> spellings) const {
  Signature changed = *this;
  changed.parameters = std::move(spellings);
  return changed;
}

Signature Signature::ignoring_environment() const {
  Signature changed = *this;
  changed.uses_environment = false;
  return changed;
}

std::string declaration_head(const Signature& signature, std::string_view specifier,
                             std::string_view opening) {
  return head(signature, {.specifier = specifier,
                          .opening = opening,
                          .used = {DECLARATION_ENV_PARAM, DECLARATION_ENV_ONLY_PARAM},
                          .ignored = {DECLARATION_ENV_PARAM, DECLARATION_ENV_ONLY_PARAM_IGNORED}});
}

std::string definition_head(const Signature& signature, std::string_view qualifier) {
  return head(signature,
              {.qualifier = qualifier,
               .used = {DEFINITION_ENV_PARAM, DEFINITION_ENV_ONLY_PARAM},
               .ignored = {DEFINITION_ENV_PARAM_IGNORED, DEFINITION_ENV_ONLY_PARAM_IGNORED}});
}

std::string forwarding_call(const Signature& signature) {
  std::vector<std::string_view> arguments(signature.parameters.begin(), signature.parameters.end());
  for (std::string_view& argument : arguments) {
    argument.remove_prefix(argument.find_last_of(" *") + 1);
  }
  return signature.name + std::string(OPENING) +
         list(arguments, {CALL_ENV_ARGUMENT, CALL_ENV_ONLY_ARGUMENT}) + ';';
}

}  // namespace DRAVIK::Servant
