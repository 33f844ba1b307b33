#include "dravik/generation/name_claims.hpp"

#include <algorithm>

namespace DRAVIK {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view last_component(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? scoped_name : scoped_name.substr(separator + 2);
}

}  // namespace

bool NameClaims::claim(std::string_view scope, std::string_view name, const Claimant& claimant,
                       Scope kind) {
  const std::string scoped_name = scoped(scope, name);
  if (kind == Scope::CLOSED && !scope.empty() && key(last_component(scope)) == key(name)) {
    const auto enclosing = owners_.find(key(scope));
    if (enclosing != owners_.end()) {
      refuse_unless_both_source(scoped_name, enclosing->second, claimant);
    }
  }

  const auto [owner, is_new] = owners_.try_emplace(key(scoped_name), claimant);
  if (!is_new && owner->second.identity != claimant.identity) {
    refuse_unless_both_source(scoped_name, owner->second, claimant);
    return false;
  }
  return is_new;
}

std::string NameClaims::scoped(std::string_view scope, std::string_view name) const {
  // IDL writes the file scope as "::", and C++ a name there plainly.
  std::string text(scope);
  if (!scope.empty() || language_ == Language::IDL) {
    text += "::";
  }
  return text.append(name);
}

std::string NameClaims::key(std::string_view scoped_name) const {
  std::string text(scoped_name);
  if (language_ == Language::IDL) {
    std::ranges::transform(text, text.begin(), lower);
  }
  return text;
}

void NameClaims::refuse_unless_both_source(const std::string& name, const Claimant& owner,
                                           const Claimant& claimant) const {
  if (!owner.is_source || !claimant.is_source) {
    throw GenerationError("error: the name " + name + " would be generated for both " +
                          owner.description + " and " + claimant.description);
  }
}

}  // namespace DRAVIK
