#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dravik/generation/graph.hpp"
#include "dravik/generation/kind_of.hpp"
#include "dravik/generation/name_claims.hpp"

namespace DRAVIK::ExecutorMapping {

// What each member of a scope is, asked of the graph once for each class of node.
struct MemberKinds {
  KindOf is_operation = kind_of<SemanticGraph::Operation>();
  KindOf is_attribute = kind_of<SemanticGraph::Attribute>();
  KindOf is_provider = kind_of<SemanticGraph::Provider>();
  KindOf is_consumer = kind_of<SemanticGraph::Consumer>();
  KindOf is_user = kind_of<SemanticGraph::User>();
  KindOf is_publisher = kind_of<SemanticGraph::Publisher>();
  KindOf is_emitter = kind_of<SemanticGraph::Emitter>();
};

// The names of the mapping's IDL scopes: those that the sources declare at file scope and in their
// modules, and those that the mapping declares for each home, component, interface and composition
// that it is written for, in the interfaces too, with what each interface inherits. Each `claim`
// throws GenerationError when one of its names has another claimant already.
class MappingClaims {
 public:
  using Member = std::pair<std::string, Claimant>;  // A name, and whom it is declared for.
  using Members = std::vector<Member>;

  explicit MappingClaims(const SemanticGraph::TranslationUnit& unit);

  void claim(SemanticGraph::Component& component);
  void claim(SemanticGraph::Home& home);
  void claim(SemanticGraph::UnconstrainedInterface& interface);

  // The module of a composition with its executors. The interfaces of the executors inherit from
  // the interfaces of what they implement, so these must be claimed first.
  void claim(SemanticGraph::Composition& composition);
  void claim_executor_interfaces(SemanticGraph::Composition& composition);

 private:
  // What an executor interface declares and what it inherits.
  struct Interface {
    Members inherited;
    Members own;
  };

  // The executor interface of `node` that has `suffix`, and the like interfaces of its bases.
  const Interface& interface(SemanticGraph::Nameable& node, std::string_view suffix);
  Interface make_component_interface(SemanticGraph::Component& component, std::string_view suffix);
  Interface make_home_interface(SemanticGraph::Home& home, std::string_view suffix);
  Members all_of(SemanticGraph::Nameable& node, std::string_view suffix);

  void declare(SemanticGraph::Nameable& node, std::string_view suffix, const Claimant& claimant);
  void inherit(const std::string& scope, const Members& members);
  static void refuse_keyword(const std::string& name, const SemanticGraph::Nameable& scope);
  void claim_own_names(const std::string& scope, const std::string& name, const Claimant& claimant);

  NameClaims claims_;
  MemberKinds kinds_;
  std::map<std::pair<const SemanticGraph::Nameable*, std::string_view>, Interface> interfaces_;
};

}  // namespace DRAVIK::ExecutorMapping
