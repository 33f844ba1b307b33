#include "norq/cidl/semantic_action/impl/composition.hpp"

namespace NORQ::CIDL::SemanticAction::Impl {

void Composition::begin(const SimpleIdentifierPtr& id, Category category) {
  constexpr std::string_view TRACE_TEXT = "composition ";
  switch (category) {
    case Category::ENTITY:
      return begin_new<SemanticGraph::EntityComposition>(TRACE_TEXT, id);
    case Category::PROCESS:
      return begin_new<SemanticGraph::ProcessComposition>(TRACE_TEXT, id);
    case Category::SERVICE:
      return begin_new<SemanticGraph::ServiceComposition>(TRACE_TEXT, id);
    case Category::SESSION:
      return begin_new<SemanticGraph::SessionComposition>(TRACE_TEXT, id);
  }
}

}  // namespace NORQ::CIDL::SemanticAction::Impl
