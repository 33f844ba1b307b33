#include "dravik/generation/name_claims.hpp"

#include <algorithm>
#include <utility>

namespace DRAVIK {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view last_component(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? scoped_name : scoped_name.substr(separator + 2);
}

std::string_view enclosing_scope(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? std::string_view()
                                             : scoped_name.substr(0, separator);
}

std::string_view source_kind(const SemanticGraph::Names& edge) {
  const SemanticGraph::Nameable& node = edge.named();
  if (dynamic_cast<const SemanticGraph::Aliases*>(&edge)) {
    return "typedef";
  }
  if (dynamic_cast<const SemanticGraph::Module*>(&node)) {
    return "module";
  }
  if (dynamic_cast<const SemanticGraph::Component*>(&node)) {
    return "component";
  }
  if (dynamic_cast<const SemanticGraph::Home*>(&node)) {
    return "home";
  }
  if (dynamic_cast<const SemanticGraph::Interface*>(&node)) {
    return "interface";
  }
  return "declaration";
}

}  // namespace

NameClaims::NameClaims(Language language, const SemanticGraph::TranslationUnit* sources)
    : language_(language), sources_(sources) {}

// A composition is left to the generators, which declare what it holds where they declare it.
void NameClaims::hold_source_names(std::string_view scope) {
  if (sources_ == nullptr) {
    return;
  }
  Claims& claims = claims_in(scope);
  if (claims.holds_source_names) {
    return;
  }
  claims.holds_source_names = true;
  const std::string idl_scope =
      language_ == Language::IDL || scope.empty() ? std::string(scope) : "::" + std::string(scope);
  for (SemanticGraph::Nameable* node : sources_->lookup(SemanticGraph::ScopedName(idl_scope))) {
    SemanticGraph::Scope* opening = node->as_scope();
    if (opening == nullptr || is_composition_(*node)) {
      continue;
    }
    for (const SemanticGraph::Names* edge : opening->names()) {
      if (!is_composition_(edge->named())) {
        hold(scope, *edge);
      }
    }
  }
}

// Its identity and its description are made of the edge, should a report need them.
void NameClaims::hold(std::string_view scope, const SemanticGraph::Names& edge) {
  claim(
      scope, edge.name().str(),
      {.identity = is_module_(edge.named()) ? Claimant::Identity::MODULE : Claimant::Identity::NAME,
       .is_source = true,
       .source = &edge});
}

bool NameClaims::claim(std::string_view scope, std::string_view name, const Claimant& claimant,
                       Scope kind) {
  if (!claimant.is_source) {
    hold_source_names(scope);
  }

  if (kind == Scope::CLOSED && !scope.empty() && same(last_component(scope), name)) {
    const std::string_view around = enclosing_scope(scope);
    if (!claimant.is_source) {
      hold_source_names(around);
    }
    const Names& outer = claims_in(around).names;
    const auto enclosing = outer.find(key(std::string(last_component(scope))));
    if (enclosing != outer.end()) {
      refuse_unless_both_source(scoped(scope, name), enclosing->second, claimant);
    }
  }

  const auto [found, is_new] = claims_in(scope).names.try_emplace(key(std::string(name)), claimant);
  if (!is_new && identity(found->second) != identity(claimant)) {
    refuse_unless_both_source(scoped(scope, name), found->second, claimant);
  }
  return is_new;
}

std::string_view NameClaims::keep(std::string text) { return kept_.emplace_back(std::move(text)); }

NameClaims::Claims& NameClaims::claims_in(std::string_view scope) {
  // Claims come in runs for one scope.
  if (last_claims_ == nullptr || scope != last_scope_) {
    last_scope_ = scope;
    last_claims_ = &scopes_[key(std::string(scope))];
  }
  return *last_claims_;
}

std::string NameClaims::scoped(std::string_view scope, std::string_view name) const {
  // IDL writes the file scope as "::", and C++ a name there plainly.
  std::string text(scope);
  if (!scope.empty() || language_ == Language::IDL) {
    text += "::";
  }
  return text.append(name);
}

std::string NameClaims::key(std::string scoped_name) const {
  if (language_ == Language::IDL) {
    std::ranges::transform(scoped_name, scoped_name.begin(), lower);
  }
  return scoped_name;
}

bool NameClaims::same(std::string_view left, std::string_view right) const {
  if (language_ == Language::CXX) {
    return left == right;
  }
  return std::ranges::equal(left, right, [](char l, char r) { return lower(l) == lower(r); });
}

void NameClaims::refuse_unless_both_source(const std::string& name, const Claimant& owner,
                                           const Claimant& claimant) const {
  if (!owner.is_source || !claimant.is_source) {
    throw GenerationError("error: the name " + name + " would be generated for both " +
                          describe(owner) + " and " + describe(claimant));
  }
}

std::string NameClaims::identity(const Claimant& claimant) {
  if (claimant.identity == Claimant::Identity::MODULE) {
    return "a module";
  }
  if (claimant.source != nullptr) {
    // Of the edge and not of its node: a typedef leads to the type that it names.
    const SemanticGraph::Names& edge = *claimant.source;
    return edge.scope().scoped_name().str() + "::" + edge.name().str();
  }
  if (claimant.identity == Claimant::Identity::KIND_AND_NAME) {
    return describe(claimant);
  }
  return std::string(claimant.name);
}

std::string NameClaims::describe(const Claimant& claimant) {
  if (claimant.source != nullptr) {
    // By its scoped name in IDL, whatever the language of the scope.
    const SemanticGraph::Names& edge = *claimant.source;
    return std::string(source_kind(edge))
        .append(" ")
        .append(edge.scope().scoped_name().str())
        .append("::")
        .append(edge.name().str());
  }
  if (claimant.kind.empty()) {
    return std::string(claimant.name);
  }
  return std::string(claimant.kind).append(" ").append(claimant.name);
}

}  // namespace DRAVIK
