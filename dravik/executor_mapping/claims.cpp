#include "dravik/executor_mapping/claims.hpp"

#include <algorithm>
#include <array>

#include "dravik/executor_mapping/names.hpp"
#include "dravik/generation/error.hpp"

namespace DRAVIK::ExecutorMapping {
namespace {

using SemanticGraph::Nameable;

constexpr NameClaims::Scope INHERITED = NameClaims::Scope::OPEN;
constexpr NameClaims::Scope DECLARED = NameClaims::Scope::CLOSED;

// Those of IDL and of its component model, and the predefined names, in lower case and in the
// order of `<`.
constexpr std::array<std::string_view, 65> IDL_KEYWORDS{
    "abstract",   "any",       "attribute", "boolean",    "case",        "char",      "component",
    "const",      "consumes",  "context",   "custom",     "default",     "double",    "emits",
    "enum",       "eventtype", "exception", "factory",    "false",       "finder",    "fixed",
    "float",      "getraises", "home",      "import",     "in",          "inout",     "interface",
    "local",      "long",      "manages",   "module",     "multiple",    "native",    "object",
    "octet",      "oneway",    "out",       "primarykey", "private",     "provides",  "public",
    "publishes",  "raises",    "readonly",  "sequence",   "setraises",   "short",     "string",
    "struct",     "supports",  "switch",    "true",       "truncatable", "typedef",   "typeid",
    "typeprefix", "union",     "unsigned",  "uses",       "valuebase",   "valuetype", "void",
    "wchar",      "wstring"};
constexpr std::size_t LONGEST_KEYWORD =
    std::ranges::max(IDL_KEYWORDS, {}, &std::string_view::size).size();

}  // namespace

Member member_of(const Nameable& node) {
  using namespace SemanticGraph;
  if (is_any_of<Operation>(node)) {
    return Member::OPERATION;
  }
  if (is_any_of<Attribute>(node)) {
    return Member::ATTRIBUTE;
  }
  if (is_any_of<Provider>(node)) {
    return Member::FACET;
  }
  if (is_any_of<Consumer>(node)) {
    return Member::CONSUMER;
  }
  if (is_any_of<User>(node)) {
    return Member::RECEPTACLE;
  }
  if (is_any_of<Publisher>(node)) {
    return Member::PUBLISHER;
  }
  return is_any_of<Emitter>(node) ? Member::EMITTER : Member::OTHER;
}

MappingClaims::MappingClaims(const SemanticGraph::TranslationUnit& unit)
    : claims_(NameClaims::Language::IDL, &unit) {}

void MappingClaims::claim(SemanticGraph::Component& component) {
  // The C++ mapping of IDL would read the name of its context's typedef as a derived one.
  const std::string& name = component.name().str();
  for (const std::string_view suffix : {"_ptr", "_var", "_out"}) {
    if (name.ends_with(suffix)) {
      throw GenerationError("error: the name " + name + " of component " +
                            component.scoped_name().str() +
                            " ends like a name that the C++ mapping of IDL derives");
    }
  }
  const Claimant claimant = Claimant::generated_for("component", component);
  declare(component, Suffix::MONOLITH, claimant);
  declare(component, Suffix::CONTEXT, claimant);
}

void MappingClaims::claim(SemanticGraph::Home& home) {
  const Claimant claimant = Claimant::generated_for("home", home);
  declare(home, Suffix::HOME_MAIN, claimant);
  declare(home, Suffix::HOME_EXPLICIT, claimant);
  declare(home, Suffix::HOME_IMPLICIT, claimant);
}

void MappingClaims::claim(SemanticGraph::UnconstrainedInterface& interface) {
  // Its executor interface declares nothing of its own.
  const NameClaims::Place scope = claims_.place(interface.enclosing_scope()->scoped_name().str());
  const std::string name = "CCM_" + interface.name().str();
  const Claimant claimant = Claimant::generated_for("interface", interface);
  claims_.claim_interface(scope, name, claimant);

  const NameClaims::Place declared = claims_.place(scope, name);
  claim_own_names(declared, name, claimant);
  std::vector<const SemanticGraph::Interface*> entered;
  claim_interface_members(declared, interface, entered);
  claims_.forget(declared);
}

// The IDL of a source has passed its compilers, but the names of its compositions, and of the
// modules around them, which the front end lets hold only compositions under any name, reach IDL
// first in the mapping, where a keyword in other letters is refused.
void MappingClaims::refuse_keyword(const std::string& name, const Nameable& scope) {
  if (name.size() > LONGEST_KEYWORD) {
    return;
  }
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  std::string folded(name.size(), ' ');
  std::ranges::transform(name, folded.begin(), lower);
  if (std::ranges::binary_search(IDL_KEYWORDS, std::string_view(folded))) {
    const std::string& scope_name = scope.scoped_name().str();
    throw GenerationError("error: the name " + name + " in " +
                          (scope_name.empty() ? "::" : scope_name) +
                          " is a keyword of IDL in other letters, which the mapping would keep");
  }
}

void MappingClaims::claim(SemanticGraph::Composition& composition) {
  // Only a composition opens a module that the sources need not have opened, and so may meet a
  // module of the component model in other letters.
  if (!holds_component_model_) {
    holds_component_model_ = true;
    for (const std::string_view model : COMPONENT_MODEL_MODULES) {
      claims_.claim("", model.substr(2), Claimant::module("module", model));
    }
  }
  const std::string& module = composition.scoped_name().str();
  refuse_keyword(composition.name().str(), *composition.enclosing_scope());
  for (const SemanticGraph::Scope* inner = composition.enclosing_scope();
       const SemanticGraph::Scope* outer = inner->enclosing_scope(); inner = outer) {
    refuse_keyword(inner->name().str(), *outer);
  }
  const NameClaims::Place enclosing =
      claims_.place(composition.enclosing_scope()->scoped_name().str());
  claims_.claim(enclosing, composition.name().str(), Claimant::module("composition", module));
  const NameClaims::Place scope = claims_.place(enclosing, composition.name().str());

  // An executor is named after its kind too, so that executors of two kinds meet.
  const auto executor_claimant = [](std::string_view kind, const Nameable& executor) {
    return Claimant::generated_for(kind, executor).with_kind_in_identity();
  };
  for_each_executor(composition, [&](SemanticGraph::Executor& executor, bool is_component) {
    refuse_keyword(executor.name().str(), composition);
    const Claimant claimant =
        executor_claimant(is_component ? "component executor" : "home executor", executor);
    claims_.claim_interface(scope, executor.name().str(), claimant);
    if (is_component) {
      claims_.claim_interface(scope, executor.name().str() + std::string(EXECUTOR_CONTEXT_SUFFIX),
                              claimant);
    }
  });
}

void MappingClaims::claim_executor_interfaces(SemanticGraph::Composition& composition) {
  const std::string& module = composition.scoped_name().str();
  for_each_executor(composition, [&](SemanticGraph::Executor& executor, bool is_component) {
    const NameClaims::Place scope = claims_.place(claims_.place(module), executor.name().str());
    const std::string_view kind = is_component ? "component executor" : "home executor";
    claim_own_names(scope, executor.name().str(),
                    Claimant::generated_for(kind, executor).with_kind_in_identity());
    claim_members(scope, executor.implements().implementee(),
                  is_component ? Suffix::MONOLITH : Suffix::HOME_MAIN, INHERITED);
    if (is_component) {
      claim_base(scope, SESSION_COMPONENT);
    }
    claims_.forget(scope);
  });
}

// Each executor of a composition, in the order of the text, and whether it is a component's.
template <typename Visit>
void MappingClaims::for_each_executor(SemanticGraph::Composition& composition, Visit visit) {
  for (SemanticGraph::Names* edge : composition.names()) {
    Nameable& node = edge->named();
    const bool is_component = kinds_.is_component_executor(node);
    if (is_component || kinds_.is_home_executor(node)) {
      visit(dynamic_cast<SemanticGraph::Executor&>(node), is_component);
    }
  }
}

// An interface's class names itself and the types that the mapping derives from it, so no member,
// not even an inherited one, may be named like them.
void MappingClaims::claim_own_names(const NameClaims::Place& scope, const std::string& name,
                                    const Claimant& claimant) {
  claims_.claim_interface(scope, name, claimant, INHERITED);
}

template <typename T>
void MappingClaims::declare(T& node, std::string_view suffix, const Claimant& claimant) {
  const NameClaims::Place scope = claims_.place(node.enclosing_scope()->scoped_name().str());
  const std::string name = std::string("CCM_").append(node.name().str()).append(suffix);
  claims_.claim_interface(scope, name, claimant);

  const NameClaims::Place declared = claims_.place(scope, name);
  claim_own_names(declared, name, claimant);
  claim_members(declared, node, suffix, DECLARED);
  // Nothing is declared into an interface once it is declared.
  claims_.forget(declared);
}

// What an interface inherits is not declared in it, so it may have the interface's name; what it
// declares, `own`, is declared in it when the interface is the one being declared. A base or an
// implemented node is known by its kind, which is asked of its class once.
void MappingClaims::claim_members(const NameClaims::Place& scope, SemanticGraph::Type& node,
                                  std::string_view suffix, NameClaims::Scope own) {
  if (kinds_.is_component(node)) {
    claim_members(scope, dynamic_cast<SemanticGraph::Component&>(node), suffix, own);
  } else {
    claim_members(scope, dynamic_cast<SemanticGraph::Home&>(node), suffix, own);
  }
}

void MappingClaims::claim_members(const NameClaims::Place& scope,
                                  SemanticGraph::Component& component, std::string_view suffix,
                                  NameClaims::Scope own) {
  const bool is_monolith = suffix == Suffix::MONOLITH;
  if (const SemanticGraph::Inherits* base = component.inherits()) {
    claim_members(scope, base->inheritee(), suffix, INHERITED);
  } else {
    claim_base(scope, is_monolith ? ENTERPRISE_COMPONENT : SESSION_CONTEXT);
  }
  if (is_monolith) {
    claim_supported(scope, component);
    const std::string& module = component.enclosing_scope()->scoped_name().str();
    for (const SemanticGraph::Names* edge : component.names()) {
      // The class may name the type that a facet's operation returns unqualified, where it is of
      // the same module, so no member may change what that name means.
      if (kinds_.member(edge->named()) == Member::FACET) {
        const auto& type =
            dynamic_cast<const SemanticGraph::Provider&>(edge->named()).belongs()->type();
        if (type.enclosing_scope()->scoped_name().str() == module) {
          built_.assign("CCM_").append(type.name().str()).append("_ptr");
          claims_.claim(scope, built_, Claimant::generated_for("interface", type), INHERITED);
        }
      }
    }
    for (const SemanticGraph::Names* edge : component.names()) {
      if (kinds_.member(edge->named()) == Member::ATTRIBUTE) {
        claims_.claim(scope, edge->name().str(),
                      Claimant::generated_for("attribute", edge->named()), own);
      }
    }
  }
  claim_port_operations(scope, component, suffix, own);
}

void MappingClaims::claim_members(const NameClaims::Place& scope, SemanticGraph::Home& home,
                                  std::string_view suffix, NameClaims::Scope own) {
  if (suffix == Suffix::HOME_IMPLICIT) {
    claims_.claim(scope, IMPLICIT_CREATE, Claimant::generated_for("home", home), own);
  } else if (suffix == Suffix::HOME_EXPLICIT) {
    if (const SemanticGraph::Inherits* base = home.inherits()) {
      claim_members(scope, base->inheritee(), suffix, INHERITED);
    } else {
      claim_base(scope, HOME_EXECUTOR_BASE);
    }
    claim_supported(scope, home);
    claim_operations_and_attributes(scope, home, own);
  } else {
    claim_members(scope, home, Suffix::HOME_EXPLICIT, INHERITED);
    claim_members(scope, home, Suffix::HOME_IMPLICIT, INHERITED);
  }
}

// Those of each interface that a component or a home supports, in the order of the text.
template <typename T>
void MappingClaims::claim_supported(const NameClaims::Place& scope, const T& supporter) {
  std::vector<const SemanticGraph::Interface*> entered;
  for (const SemanticGraph::Supports* edge : supporter.supports()) {
    claim_interface_members(scope, dynamic_cast<const SemanticGraph::Interface&>(edge->supportee()),
                            entered);
  }
}

// Those of an interface, after those of its bases, each interface once.
void MappingClaims::claim_interface_members(const NameClaims::Place& scope,
                                            const SemanticGraph::Interface& interface,
                                            std::vector<const SemanticGraph::Interface*>& entered) {
  if (std::ranges::find(entered, &interface) != entered.end()) {
    return;
  }
  entered.push_back(&interface);
  for (const SemanticGraph::Inherits* edge : interface.inherits()) {
    claim_interface_members(scope, dynamic_cast<const SemanticGraph::Interface&>(edge->inheritee()),
                            entered);
  }
  claim_operations_and_attributes(scope, interface, INHERITED);
}

// A member of the source keeps its scoped name as its identity, so that a name that is repeated
// within one declaration meets itself.
void MappingClaims::claim_operations_and_attributes(const NameClaims::Place& scope,
                                                    const SemanticGraph::Scope& declarer,
                                                    NameClaims::Scope kind) {
  for (const SemanticGraph::Names* edge : declarer.names()) {
    const Nameable& node = edge->named();
    const Member member = kinds_.member(node);
    if (member == Member::OPERATION) {
      claims_.claim(scope, edge->name().str(), Claimant::generated_for("operation", node), kind);
    } else if (member == Member::ATTRIBUTE) {
      claims_.claim(scope, edge->name().str(), Claimant::generated_for("attribute", node), kind);
    }
  }
}

// The operation of each port whose kind gives it one in the interface with `suffix`, in the order
// of the text.
void MappingClaims::claim_port_operations(const NameClaims::Place& scope,
                                          const SemanticGraph::Component& component,
                                          std::string_view suffix, NameClaims::Scope kind) {
  using namespace SemanticGraph;
  // The operation of a kind of port, and the kind as a report names it.
  struct Port {
    const PortOperation* operation;
    std::string_view kind;
  };
  const auto port = [](Member member) -> Port {
    switch (member) {
      case Member::FACET:
        return {&PORT_OPERATION<Provider>, "facet"};
      case Member::CONSUMER:
        return {&PORT_OPERATION<Consumer>, "consumer"};
      case Member::RECEPTACLE:
        return {&PORT_OPERATION<User>, "receptacle"};
      case Member::PUBLISHER:
        return {&PORT_OPERATION<Publisher>, "publisher"};
      case Member::EMITTER:
        return {&PORT_OPERATION<Emitter>, "emitter"};
      default:
        return {nullptr, {}};
    }
  };
  for (const Names* edge : component.names()) {
    const Nameable& node = edge->named();
    const auto [operation, port_kind] = port(kinds_.member(node));
    if (operation != nullptr && operation->interface_suffix == suffix) {
      built_.assign(operation->prefix).append(node.name().str());
      claims_.claim(scope, built_, Claimant::generated_for(port_kind, node), kind);
    }
  }
}

void MappingClaims::claim_base(const NameClaims::Place& scope, const ComponentsBase& base) {
  for (const std::string_view name : base.members) {
    claims_.claim(scope, name, Claimant::generated_for("interface", base.name), INHERITED);
  }
}

}  // namespace DRAVIK::ExecutorMapping
