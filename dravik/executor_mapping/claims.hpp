#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dravik/executor_mapping/names.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/kind_of.hpp"
#include "dravik/generation/name_claims.hpp"

namespace DRAVIK::ExecutorMapping {

// What a member of a scope is to the mapping.
enum class Member : std::uint8_t {
  OTHER,
  OPERATION,
  ATTRIBUTE,
  FACET,
  CONSUMER,
  RECEPTACLE,
  PUBLISHER,
  EMITTER,
};

Member member_of(const SemanticGraph::Nameable& node);

// What each member of a scope is, asked of the graph once for each class of node.
struct MemberKinds {
  Classification<Member> member{&member_of};
  KindOf is_component = kind_of<SemanticGraph::Component>();
  KindOf is_component_executor = kind_of<SemanticGraph::ComponentExecutor>();
  KindOf is_home_executor = kind_of<SemanticGraph::HomeExecutor>();
};

// The names of the mapping's IDL scopes: those that the sources declare at file scope and in their
// modules, and those that the mapping declares for each home, component, interface and composition
// that it is written for, in the interfaces too, with what each interface inherits. Each `claim`
// throws GenerationError when one of its names has another claimant already.
class MappingClaims {
 public:
  explicit MappingClaims(const SemanticGraph::TranslationUnit& unit);

  void claim(SemanticGraph::Component& component);
  void claim(SemanticGraph::Home& home);
  void claim(SemanticGraph::UnconstrainedInterface& interface);

  // The module of a composition with its executors. The interfaces of the executors inherit from
  // the interfaces of what they implement, so these must be claimed first.
  void claim(SemanticGraph::Composition& composition);
  void claim_executor_interfaces(SemanticGraph::Composition& composition);

 private:
  // Each member of an executor interface is claimed in the scope of the interface as the graph is
  // walked, what it inherits before what it declares itself: an interface that is written many
  // times over keeps no list of its members.
  template <typename Visit>
  void for_each_executor(SemanticGraph::Composition& composition, Visit visit);
  template <typename T>
  void declare(T& node, std::string_view suffix, const Claimant& claimant);
  void claim_members(const NameClaims::Place& scope, SemanticGraph::Type& node,
                     std::string_view suffix, NameClaims::Scope own);
  void claim_members(const NameClaims::Place& scope, SemanticGraph::Component& component,
                     std::string_view suffix, NameClaims::Scope own);
  void claim_members(const NameClaims::Place& scope, SemanticGraph::Home& home,
                     std::string_view suffix, NameClaims::Scope own);
  template <typename T>
  void claim_supported(const NameClaims::Place& scope, const T& supporter);
  void claim_interface_members(const NameClaims::Place& scope,
                               const SemanticGraph::Interface& interface,
                               std::vector<const SemanticGraph::Interface*>& entered);
  void claim_operations_and_attributes(const NameClaims::Place& scope,
                                       const SemanticGraph::Scope& declarer,
                                       NameClaims::Scope kind);
  void claim_port_operations(const NameClaims::Place& scope,
                             const SemanticGraph::Component& component, std::string_view suffix,
                             NameClaims::Scope kind);
  void claim_base(const NameClaims::Place& scope, const ComponentsBase& base);
  static void refuse_keyword(const std::string& name, const SemanticGraph::Nameable& scope);
  void claim_own_names(const NameClaims::Place& scope, const std::string& name,
                       const Claimant& claimant);

  NameClaims claims_;
  bool holds_component_model_ = false;  // The modules of `COMPONENT_MODEL_MODULES` are claimed.
  MemberKinds kinds_;
  std::string built_;  // A member's name that is built, kept to spare an allocation for each.
};

}  // namespace DRAVIK::ExecutorMapping
