#include "norq/cidl/semantic_action/impl/composition.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

void Composition::begin(const SimpleIdentifierPtr& id, Category category) {
  switch (category) {
    case Category::ENTITY:
      return begin_as<SemanticGraph::EntityComposition>(id);
    case Category::PROCESS:
      return begin_as<SemanticGraph::ProcessComposition>(id);
    case Category::SERVICE:
      return begin_as<SemanticGraph::ServiceComposition>(id);
    case Category::SESSION:
      return begin_as<SemanticGraph::SessionComposition>(id);
  }
}

// Each composition is a new node, even beside one of the same name: the mapping would declare a
// module of that name for each.
template <typename Kind>
void Composition::begin_as(const SimpleIdentifierPtr& id) {
  declare<SemanticGraph::Defines, Kind, false>("composition declaration", "composition ", id);
}

}  // namespace NORQ::CIDL::SemanticAction::Impl
