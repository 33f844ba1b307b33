#include "dravik/servant/plan.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "dravik/executor_mapping/names.hpp"
#include "dravik/generation/error.hpp"
#include "dravik/generation/kind_of.hpp"
#include "dravik/generation/name_claims.hpp"
#include "dravik/generation/walk.hpp"
#include "dravik/servant/cxx_keywords.hpp"
#include "dravik/servant/glue_names.hpp"
#include "dravik/servant/middleware_names.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant {
namespace {

using SemanticGraph::Nameable;

constexpr NameClaims::Scope NAMESPACE = NameClaims::Scope::OPEN;

// What a servant implements: ports, attributes and operations, factories and finders among them.
// Types, exceptions and constants ask nothing of it.
bool needs_servant(const SemanticGraph::Names* edge) {
  return is_any_of<SemanticGraph::Attribute, SemanticGraph::Operation, SemanticGraph::Provider,
                   SemanticGraph::User, SemanticGraph::Publisher, SemanticGraph::Emitter,
                   SemanticGraph::Consumer>(edge->named());
}

// A servant covers what its component or home declares itself, so no base may declare what a
// servant implements, nor support an interface.
template <typename T>
void refuse_inherited_members(std::string_view kind, const T& derived) {
  for (const SemanticGraph::Inherits* edge = derived.inherits(); edge != nullptr;) {
    const auto& base = dynamic_cast<const T&>(edge->inheritee());
    if (std::ranges::any_of(base.names(), needs_servant) || !base.supports().empty()) {
      throw GenerationError("error: the servant of " + std::string(kind) + " " +
                            derived.scoped_name().str() + " would not cover its base " +
                            base.scoped_name().str() + ", which is not empty");
    }
    edge = base.inherits();
  }
}

class Planner final : public Traversal::Node<SemanticGraph::Composition>,
                      public Traversal::Node<SemanticGraph::Component>,
                      public Traversal::Node<SemanticGraph::Provider>,
                      public Traversal::Node<SemanticGraph::Consumer>,
                      public Traversal::Node<SemanticGraph::Home> {
 public:
  Planner(Plan& plan, NameClaims& claims) : plan_(plan), claims_(claims) {}

  // The namespace of a composition is at file scope, wherever the composition is. It holds the
  // executors that the mapping declares for the composition when that is at file scope too.
  void traverse(SemanticGraph::Composition& composition) override {
    plan_.push_back({.composition = &composition});
    const std::string name = composition.name().str();
    const NameClaims::Place file = claims_.place("");
    claims_.claim(file, name, Claimant::module("composition", composition.scoped_name().str()),
                  NAMESPACE);
    composition_ = claims_.place(file, name);
    if (composition.enclosing_scope()->scoped_name().str().empty()) {
      claim_executors(composition);
    }
    walk_executors(composition, *this, *this);
  }

  void traverse(SemanticGraph::Component& component) override {
    refuse_inherited_members("component", component);
    block().component = &component;
    const NameClaims::Place& scope = glue_scope(component);
    block().has_component_classes = claim(scope, servant_class(component), component);
    claim(scope, context_class(component), component);
    walk_definitions(component, *this);
  }

  void traverse(SemanticGraph::Provider& port) override {
    auto& interface = dynamic_cast<SemanticGraph::Interface&>(port.belongs()->type());
    if (claim(glue_scope(interface), servant_class(interface), interface)) {
      block().facet_classes.push_back(&interface);
    }
  }

  void traverse(SemanticGraph::Consumer& port) override {
    const SemanticGraph::Component& component = *block().component;
    claim(claims_.place(glue_scope(component), servant_class(component)), consumer_class(port),
          port, NameClaims::Scope::CLOSED);
  }

  void traverse(SemanticGraph::Home& home) override {
    refuse_inherited_members("home", home);
    block().home = &home;
    // The header declares it in the glue namespace, and the source defines it in that of the
    // composition. Its linkage is that of C, so it is also one function at file scope, where it
    // meets every global name, and whatever namespace declares it again declares no other.
    const std::string creator = creator_function(home);
    const NameClaims::Place& scope = glue_scope(home);
    block().has_creator_definition = claim(claims_.place(""), creator, home);
    claim(composition_, creator, home);
    claim(scope, creator, home);
    block().has_home_class = claim(scope, servant_class(home), home);
  }

 private:
  Block& block() { return plan_.back(); }

  void claim_executors(SemanticGraph::Composition& composition) {
    const NameClaims::Place& scope = composition_;
    Traversal::Callback<SemanticGraph::ComponentExecutor> component([&](auto& executor) {
      Claimant claimant = Claimant::generated_for("component executor", executor);
      claimant.is_source = true;
      claims_.claim(scope, executor.name().str(), claimant, NAMESPACE);
      claims_.claim(scope,
                    executor.name().str() + std::string(ExecutorMapping::EXECUTOR_CONTEXT_SUFFIX),
                    claimant, NAMESPACE);
    });
    Traversal::Callback<SemanticGraph::HomeExecutor> home([&](auto& executor) {
      Claimant claimant = Claimant::generated_for("home executor", executor);
      claimant.is_source = true;
      claims_.claim(scope, executor.name().str(), claimant, NAMESPACE);
    });
    walk_definitions(composition, component, home);
  }

  // The namespace of the servant of `node`, which is claimed with it. The nodes of a composition
  // mostly share one, which is claimed once; it is named after the node's module.
  const NameClaims::Place& glue_scope(const Nameable& node) {
    if (node.enclosing_scope() == glue_module_ && block().composition == glue_composition_) {
      return glue_scope_;
    }
    glue_module_ = node.enclosing_scope();
    glue_composition_ = block().composition;
    const std::string& composition = block().composition->name().str();
    const std::string glue = glue_namespace(node);
    std::string scope = composition + "::" + glue;
    if (scope != glue_name_) {
      claims_.claim(composition_, glue, Claimant::module("namespace", claims_.keep(scope)),
                    NAMESPACE);
      glue_name_ = std::move(scope);
      glue_scope_ = claims_.place(composition_, glue);
    }
    return glue_scope_;
  }

  // Its scoped name is built only where a report needs it.
  static Claimant claimant(const Nameable& declaration) { return {.declaration = &declaration}; }

  // True when the name is new, and false when `declaration` has it already.
  bool claim(const NameClaims::Place& scope, const std::string& name, const Nameable& declaration,
             NameClaims::Scope kind = NAMESPACE) {
    return claims_.claim(scope, name, claimant(declaration), kind);
  }

  Plan& plan_;
  NameClaims& claims_;
  NameClaims::Place composition_;  // The namespace of the composition that is walked.
  std::string glue_name_;          // The last glue namespace claimed,
  NameClaims::Place glue_scope_;   // where its names are claimed,
  const SemanticGraph::Scope* glue_module_ = nullptr;  // and what it was last found for.
  const SemanticGraph::Composition* glue_composition_ = nullptr;
};

// Every name of the sources. The include guard and the export macro are defined before the stubs
// are included, and the middleware's macros before the servants, so no name may be spelt like them.
// Nor may a name be escaped with an underscore: the generated code would keep it.
class SourceNames final : public Traversal::Edge<SemanticGraph::Names> {
 public:
  explicit SourceNames(const FileNames& names) {
    claims_.claim("", names.guard, {.name = "the include guard"}, NAMESPACE);
    if (!names.export_macro.empty()) {
      claims_.claim("", names.export_macro, {.name = "the export macro"}, NAMESPACE);
    }
    for (const std::string_view macro : Middleware::MACROS) {
      claims_.claim("", macro, {.name = macro, .kind = "the middleware's macro"}, NAMESPACE);
    }
    // Views of `names`, which outlive the walk.
    for (const std::string_view macro :
         {std::string_view(names.guard), std::string_view(names.export_macro)}) {
      if (!macro.empty()) {
        enter(macro, MACRO);
      }
    }
    for (const std::string_view macro : Middleware::MACROS) {
      enter(macro, MACRO);
    }
    for (const std::string_view keyword : CXX_KEYWORDS) {
      enter(keyword, KEYWORD);
    }
  }

  void traverse(SemanticGraph::Names& edge) override { visit(edge, false); }

  // What the graph holds by its name alone.
  void visit(const SemanticGraph::Scope& scope) {
    for (const SemanticGraph::Scope::Unrecorded& unrecorded : scope.unrecorded()) {
      screen(
          unrecorded.name, scope,
          [&] { return claims_.keep(scope.scoped_name().str() + "::" + unrecorded.name); },
          unrecorded.kind);
    }
  }

 private:
  // Only what is defined is entered, and only where operations may be does a node get asked
  // whether it is one.
  void visit(const SemanticGraph::Names& edge, bool may_be_operation) {
    const SemanticGraph::Nameable& node = edge.named();
    if (is_pragma_(node)) {
      return;  // Named by its keyword.
    }
    screen(edge.name().str(), edge.scope(),
           [&] { return std::string_view(node.scoped_name().str()); });
    if (node.definition() != &edge) {
      return;
    }
    if (SemanticGraph::Scope* scope = edge.named().as_scope()) {
      visit(*scope);
      const bool holds_operations = holds_operations_(node);
      for (const SemanticGraph::Names* inner : scope->names()) {
        visit(*inner, holds_operations);
      }
    } else if (const auto* operation = may_be_operation ? node.as_operation() : nullptr) {
      for (const SemanticGraph::Receives* receives : operation->receives()) {
        const std::string& parameter = receives->parameter().name();
        screen(parameter, node, [&] {
          return claims_.keep(std::string("parameter ")
                                  .append(parameter)
                                  .append(" of ")
                                  .append(node.scoped_name().str()));
        });
      }
    }
  }

  // The servants would write the name of `scope` as it stands: one that they could not write is
  // refused, and one spelt like a macro is claimed for what `described` names.
  void screen(const std::string& name, const Nameable& scope, const auto& described,
              std::string_view kind = {}) {
    if (name.starts_with('_')) {
      refuse(name, scope, "is escaped with an underscore");
    }
    const Word word = word_of(name);
    if ((word & KEYWORD) != 0) {
      refuse(name, scope, "is a keyword of C++");
    }
    if ((word & MACRO) != 0) {
      claims_.claim("", name, {.name = described(), .kind = kind, .is_source = true}, NAMESPACE);
    }
  }

  [[noreturn]] static void refuse(const std::string& name, const Nameable& scope,
                                  std::string_view why) {
    const std::string& scope_name = scope.scoped_name().str();
    throw GenerationError("error: the name " + name + " in " +
                          (scope_name.empty() ? "::" : scope_name) + " " + std::string(why) +
                          ", which the generated code would keep");
  }

  // What a name may be spelt like, asked of every name: it is found by its size and its first and
  // last letters, in slots that are probed in turn.
  using Word = std::uint8_t;
  static constexpr Word KEYWORD = 1, MACRO = 2;
  struct Slot {
    std::string_view text;
    Word word = 0;
  };
  static constexpr std::size_t SLOTS = 512;  // Far more than there are words.

  static std::size_t first_slot(std::string_view text) {
    const auto letter = [](char c) { return std::size_t{static_cast<unsigned char>(c)}; };
    return (text.size() * 0x9e37 + letter(text.front()) * 0x85eb + letter(text.back()) * 0xc2b3) %
           SLOTS;
  }

  void enter(std::string_view text, Word word) {
    std::size_t slot = first_slot(text);
    while (!words_[slot].text.empty() && words_[slot].text != text) {
      slot = (slot + 1) % SLOTS;
    }
    words_[slot] = {.text = text, .word = static_cast<Word>(words_[slot].word | word)};
  }

  Word word_of(std::string_view name) const {
    for (std::size_t slot = first_slot(name); !words_[slot].text.empty();
         slot = (slot + 1) % SLOTS) {
      if (words_[slot].text.size() == name.size() && words_[slot].text == name) {
        return words_[slot].word;
      }
    }
    return 0;
  }

  std::array<Slot, SLOTS> words_{};
  NameClaims claims_{NameClaims::Language::CXX};
  KindOf holds_operations_ =
      kind_of<SemanticGraph::Interface, SemanticGraph::ValueType, SemanticGraph::Home>();
  KindOf is_pragma_ = kind_of<SemanticGraph::TypeId, SemanticGraph::TypePrefix>();
};

}  // namespace

Plan make_plan(SemanticGraph::TranslationUnit& unit, const FileNames& names, NameClaims& claims) {
  SourceNames source_names(names);
  for (SemanticGraph::Nameable* root : unit.lookup(SemanticGraph::ScopedName(""))) {
    source_names.visit(*root->as_scope());
  }
  walk_roots(unit, Sources::ALL, source_names);

  Plan plan;
  Planner planner(plan, claims);
  Traversal::Callback<SemanticGraph::Composition> compositions(
      [&](auto& composition) { planner.traverse(composition); });
  walk_modules(unit, Sources::ALL, compositions);

  // A file without servants uses nothing of the middleware.
  if (!plan.empty()) {
    for (const std::string_view name : Middleware::CLASSES) {
      claims.claim("", name, {.name = name, .kind = "the middleware's class"}, NAMESPACE);
    }
    for (const std::string_view name : Middleware::NAMESPACES) {
      claims.claim("", name, Claimant::module("the middleware's namespace", name), NAMESPACE);
    }
  }
  return plan;
}

}  // namespace DRAVIK::Servant
