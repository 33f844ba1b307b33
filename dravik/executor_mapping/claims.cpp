#include "dravik/executor_mapping/claims.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "dravik/executor_mapping/names.hpp"
#include "dravik/generation/error.hpp"

namespace DRAVIK::ExecutorMapping {
namespace {

using SemanticGraph::Nameable;

using Member = MappingClaims::Member;
using Members = MappingClaims::Members;

// A member of the source keeps its scoped name as its identity, so that a name that is repeated
// within one declaration meets itself.
Member member(std::string name, std::string_view kind, const Nameable& node) {
  return {std::move(name), Claimant::generated_for(kind, node)};
}

Members components_base(const ComponentsBase& base) {
  Members members;
  for (const std::string_view name : base.members) {
    members.emplace_back(std::string(name), Claimant::generated_for("interface", base.name));
  }
  return members;
}

void append(Members& members, Members more) {
  members.insert(members.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

// The operations and attributes of a scope, in the order of the text.
void add_operations_and_attributes(const SemanticGraph::Scope& scope, MemberKinds& kinds,
                                   Members& members) {
  for (const SemanticGraph::Names* edge : scope.names()) {
    const Nameable& node = edge->named();
    if (kinds.is_operation(node)) {
      members.push_back(member(edge->name().str(), "operation", node));
    } else if (kinds.is_attribute(node)) {
      members.push_back(member(edge->name().str(), "attribute", node));
    }
  }
}

// Those of an interface, after those of its bases, each interface once.
void add_interface_members(const SemanticGraph::Interface& interface,
                           std::unordered_set<const SemanticGraph::Interface*>& entered,
                           MemberKinds& kinds, Members& members) {
  if (!entered.insert(&interface).second) {
    return;
  }
  for (const SemanticGraph::Inherits* edge : interface.inherits()) {
    add_interface_members(dynamic_cast<const SemanticGraph::Interface&>(edge->inheritee()), entered,
                          kinds, members);
  }
  add_operations_and_attributes(interface, kinds, members);
}

// Those of each interface that a component or a home supports, in the order of the text.
template <typename T>
Members supported_members(const T& supporter, MemberKinds& kinds) {
  Members members;
  std::unordered_set<const SemanticGraph::Interface*> entered;
  for (const SemanticGraph::Supports* edge : supporter.supports()) {
    add_interface_members(dynamic_cast<const SemanticGraph::Interface&>(edge->supportee()), entered,
                          kinds, members);
  }
  return members;
}

// The operation of a port of the kind `Port`, which `is_port` tells, in the interface of the
// component with `suffix`.
template <typename Port>
bool add_port(KindOf& is_port, const Nameable& node, std::string_view kind, std::string_view suffix,
              Members& members) {
  if (!is_port(node)) {
    return false;
  }
  if (PORT_OPERATION<Port>.interface_suffix == suffix) {
    members.push_back(
        member(std::string(PORT_OPERATION<Port>.prefix) + node.name().str(), kind, node));
  }
  return true;
}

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

Members port_operations(const SemanticGraph::Component& component, std::string_view suffix,
                        MemberKinds& kinds) {
  using namespace SemanticGraph;
  Members members;
  for (const Names* edge : component.names()) {
    const Nameable& node = edge->named();
    add_port<Provider>(kinds.is_provider, node, "facet", suffix, members) ||
        add_port<Consumer>(kinds.is_consumer, node, "consumer", suffix, members) ||
        add_port<User>(kinds.is_user, node, "receptacle", suffix, members) ||
        add_port<Publisher>(kinds.is_publisher, node, "publisher", suffix, members) ||
        add_port<Emitter>(kinds.is_emitter, node, "emitter", suffix, members);
  }
  return members;
}

}  // namespace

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
  const std::string& scope = interface.enclosing_scope()->scoped_name().str();
  const std::string name = "CCM_" + interface.name().str();
  const Claimant claimant = Claimant::generated_for("interface", interface);
  claims_.claim_interface(scope, name, claimant);

  Members members;
  std::unordered_set<const SemanticGraph::Interface*> entered;
  add_interface_members(interface, entered, kinds_, members);
  const std::string declared = claims_.scoped(scope, name);
  claim_own_names(declared, name, claimant);
  inherit(declared, members);
  claims_.forget(declared);
}

// The IDL of a source has passed its compilers, but the names of its compositions reach IDL first
// in the mapping, where a keyword in other letters is refused.
void MappingClaims::refuse_keyword(const std::string& name, const Nameable& scope) {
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

// The C++ class of an interface names itself and the types that the mapping derives from it, so
// no member, not even an inherited one, may be named like them.
void MappingClaims::claim_own_names(const std::string& scope, const std::string& name,
                                    const Claimant& claimant) {
  claims_.claim(scope, name, claimant, NameClaims::Scope::OPEN);
  for (const std::string_view suffix : {"_ptr", "_var", "_out"}) {
    claims_.claim(scope, name + std::string(suffix), claimant, NameClaims::Scope::OPEN);
  }
}

void MappingClaims::claim(SemanticGraph::Composition& composition) {
  const std::string& module = composition.scoped_name().str();
  refuse_keyword(composition.name().str(), *composition.enclosing_scope());
  claims_.claim(composition.enclosing_scope()->scoped_name().str(), composition.name().str(),
                Claimant::module("composition", module));

  // An executor is named after its kind too, so that executors of two kinds meet.
  const auto executor_claimant = [](std::string_view kind, const Nameable& executor) {
    return Claimant::generated_for(kind, executor).with_kind_in_identity();
  };
  Traversal::Callback<SemanticGraph::ComponentExecutor> component([&](auto& executor) {
    refuse_keyword(executor.name().str(), composition);
    const Claimant claimant = executor_claimant("component executor", executor);
    claims_.claim_interface(module, executor.name().str(), claimant);
    claims_.claim_interface(module, executor.name().str() + std::string(EXECUTOR_CONTEXT_SUFFIX),
                            claimant);
  });
  Traversal::Callback<SemanticGraph::HomeExecutor> home([&](auto& executor) {
    refuse_keyword(executor.name().str(), composition);
    claims_.claim_interface(module, executor.name().str(),
                            executor_claimant("home executor", executor));
  });
  Traversal::Defines executors(component, home);
  Traversal::Composition().names(composition, executors);
}

void MappingClaims::claim_executor_interfaces(SemanticGraph::Composition& composition) {
  const std::string& module = composition.scoped_name().str();
  const auto implemented = [&](SemanticGraph::Executor& executor, std::string_view suffix) {
    return all_of(executor.implements().implementee(), suffix);
  };
  Traversal::Callback<SemanticGraph::ComponentExecutor> component([&](auto& executor) {
    const std::string scope = claims_.scoped(module, executor.name().str());
    claim_own_names(
        scope, executor.name().str(),
        Claimant::generated_for("component executor", executor).with_kind_in_identity());
    inherit(scope, implemented(executor, Suffix::MONOLITH));
    inherit(scope, components_base(SESSION_COMPONENT));
    claims_.forget(scope);
  });
  Traversal::Callback<SemanticGraph::HomeExecutor> home([&](auto& executor) {
    const std::string scope = claims_.scoped(module, executor.name().str());
    claim_own_names(scope, executor.name().str(),
                    Claimant::generated_for("home executor", executor).with_kind_in_identity());
    inherit(scope, implemented(executor, Suffix::HOME_MAIN));
    claims_.forget(scope);
  });
  Traversal::Defines executors(component, home);
  Traversal::Composition().names(composition, executors);
}

const MappingClaims::Interface& MappingClaims::interface(Nameable& node, std::string_view suffix) {
  const auto key = std::make_pair(&node, suffix);
  if (const auto known = interfaces_.find(key); known != interfaces_.end()) {
    return known->second;
  }
  auto* component = dynamic_cast<SemanticGraph::Component*>(&node);
  Interface made = component
                       ? make_component_interface(*component, suffix)
                       : make_home_interface(dynamic_cast<SemanticGraph::Home&>(node), suffix);
  return interfaces_.emplace(key, std::move(made)).first->second;
}

MappingClaims::Members MappingClaims::all_of(Nameable& node, std::string_view suffix) {
  const Interface& declared = interface(node, suffix);
  Members members = declared.inherited;
  members.insert(members.end(), declared.own.begin(), declared.own.end());
  return members;
}

MappingClaims::Interface MappingClaims::make_component_interface(
    SemanticGraph::Component& component, std::string_view suffix) {
  const bool is_monolith = suffix == Suffix::MONOLITH;
  Interface made;
  if (const SemanticGraph::Inherits* base = component.inherits()) {
    made.inherited = all_of(base->inheritee(), suffix);
  } else {
    made.inherited = components_base(is_monolith ? ENTERPRISE_COMPONENT : SESSION_CONTEXT);
  }
  if (is_monolith) {
    append(made.inherited, supported_members(component, kinds_));
    for (const SemanticGraph::Names* edge : component.names()) {
      const Nameable& node = edge->named();
      if (kinds_.is_attribute(node)) {
        made.own.push_back(member(edge->name().str(), "attribute", node));
      } else if (kinds_.is_provider(node)) {
        // The class may name the type that the facet's operation returns unqualified, where it is
        // of the same module, so no member may change what that name means.
        const auto& type = dynamic_cast<const SemanticGraph::Provider&>(node).belongs()->type();
        if (type.enclosing_scope()->scoped_name().str() ==
            component.enclosing_scope()->scoped_name().str()) {
          made.inherited.push_back(member("CCM_" + type.name().str() + "_ptr", "interface", type));
        }
      }
    }
  }
  append(made.own, port_operations(component, suffix, kinds_));
  return made;
}

MappingClaims::Interface MappingClaims::make_home_interface(SemanticGraph::Home& home,
                                                            std::string_view suffix) {
  Interface made;
  if (suffix == Suffix::HOME_IMPLICIT) {
    made.own.emplace_back(std::string(IMPLICIT_CREATE), Claimant::generated_for("home", home));
  } else if (suffix == Suffix::HOME_EXPLICIT) {
    if (const SemanticGraph::Inherits* base = home.inherits()) {
      made.inherited = all_of(base->inheritee(), suffix);
    } else {
      made.inherited = components_base(HOME_EXECUTOR_BASE);
    }
    append(made.inherited, supported_members(home, kinds_));
    add_operations_and_attributes(home, kinds_, made.own);
  } else {
    made.inherited = all_of(home, Suffix::HOME_EXPLICIT);
    append(made.inherited, all_of(home, Suffix::HOME_IMPLICIT));
  }
  return made;
}

void MappingClaims::declare(Nameable& node, std::string_view suffix, const Claimant& claimant) {
  const std::string& scope = node.enclosing_scope()->scoped_name().str();
  const std::string name = "CCM_" + node.name().str() + std::string(suffix);
  claims_.claim_interface(scope, name, claimant);

  const std::string declared = claims_.scoped(scope, name);
  claim_own_names(declared, name, claimant);
  const Interface& members = interface(node, suffix);
  inherit(declared, members.inherited);
  for (const auto& [member_name, member_claimant] : members.own) {
    claims_.claim(declared, member_name, member_claimant);
  }
  // Nothing is declared into an interface once it is declared.
  claims_.forget(declared);
}

// What a scope inherits is not declared in it, so it may have the scope's name.
void MappingClaims::inherit(const std::string& scope, const Members& members) {
  for (const auto& [name, claimant] : members) {
    claims_.claim(scope, name, claimant, NameClaims::Scope::OPEN);
  }
}

}  // namespace DRAVIK::ExecutorMapping
