#include "dravik/descriptor/repository_id.hpp"

#include <map>
#include <string_view>

#include "dravik/generation/generated_text.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK {
namespace {

using namespace GeneratedText;
using SemanticGraph::TypeId;
using SemanticGraph::TypePrefix;

// `T` is TypeId or TypePrefix.
template <typename T>
class Declarations : public Traversal::Node<T> {
 public:
  void traverse(T& declaration) override { last_[declaration.declaration().str()] = &declaration; }

  void apply(const SemanticGraph::TranslationUnit& unit, std::string_view key) const {
    for (const auto& [name, declaration] : last_) {
      for (SemanticGraph::Nameable* node : unit.lookup(declaration->declaration())) {
        // What is said of a typedef is not said of the type that it names.
        if (node->scoped_name().str() == name) {
          node->context().set(key, declaration);
        }
      }
    }
  }

 private:
  std::map<std::string_view, const T*> last_;
};

std::string prefix_of(SemanticGraph::Nameable& node) {
  for (auto* scope = &node; scope; scope = scope->enclosing_scope()) {
    if (const auto* found = scope->context().get<const TypePrefix*>(TYPE_PREFIX_CONTEXT_KEY, {})) {
      const std::string& prefix = found->prefix().str();
      return prefix.empty() ? prefix : prefix + '/';
    }
  }
  return {};
}

std::string compute_id(SemanticGraph::Nameable& node) {
  if (const auto* given = node.context().get<const TypeId*>(TYPE_ID_CONTEXT_KEY, {})) {
    return given->id().str();
  }
  return "IDL:" + prefix_of(node) + node.scoped_name().stripped().join("/") + ":1.0";
}

}  // namespace

void apply_repository_declarations(SemanticGraph::TranslationUnit& unit) {
  Declarations<TypeId> ids;
  Declarations<TypePrefix> prefixes;
  walk_scopes(unit, ids, prefixes);
  ids.apply(unit, TYPE_ID_CONTEXT_KEY);
  prefixes.apply(unit, TYPE_PREFIX_CONTEXT_KEY);
}

const std::string& repository_id(SemanticGraph::Nameable& node) {
  auto& context = node.context();
  if (!context.count(REPOSITORY_ID_CONTEXT_KEY)) {
    context.set(REPOSITORY_ID_CONTEXT_KEY, compute_id(node));
  }
  return context.get<std::string>(REPOSITORY_ID_CONTEXT_KEY);
}

}  // namespace DRAVIK
