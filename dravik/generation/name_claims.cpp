#include "dravik/generation/name_claims.hpp"

#include <algorithm>
#include <unordered_set>

#include "dravik/generation/walk.hpp"

namespace DRAVIK {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view last_component(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? scoped_name : scoped_name.substr(separator + 2);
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

class SourceNames final : public Traversal::Edge<SemanticGraph::Names> {
 public:
  explicit SourceNames(NameClaims& claims) : claims_(claims) {}

  void traverse(SemanticGraph::Names& edge) override {
    SemanticGraph::Nameable& node = edge.named();
    if (dynamic_cast<const SemanticGraph::Composition*>(&node)) {
      return;
    }
    // Reported by its scoped name in IDL, whatever the language of the scope.
    const std::string idl_name = edge.scope().scoped_name().str() + "::" + edge.name().str();
    const std::string kind(source_kind(edge));
    auto* module = dynamic_cast<SemanticGraph::Module*>(&node);
    Claimant claimant = module ? Claimant::module(kind, idl_name)
                               : Claimant::generated_for(kind, idl_name).with_kind_in_identity();
    claimant.is_source = true;
    claims_.claim(claims_.scope_name(edge.scope()), edge.name().str(), claimant);

    if (module != nullptr && entered_.insert(module).second) {
      for (SemanticGraph::Names* inner : module->names()) {
        traverse(*inner);
      }
    }
  }

 private:
  NameClaims& claims_;
  std::unordered_set<const SemanticGraph::Module*> entered_;
};

}  // namespace

void NameClaims::hold_source_names(SemanticGraph::TranslationUnit& unit) {
  const SourceNames names(*this);
  walk_roots(unit, Sources::ALL, names);
}

std::string NameClaims::scope_name(const SemanticGraph::Nameable& scope) const {
  const std::string& text = scope.scoped_name().str();
  return language_ == Language::IDL || text.empty() ? text : text.substr(2);
}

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
