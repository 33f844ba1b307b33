#include "dravik/generation/variable_size.hpp"

#include <utility>

#include "dravik/generation/generated_text.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK {
namespace {

using GeneratedText::VARIABLE_SIZE_CONTEXT_KEY;

// Whether the struct or union that is being walked has had a member of variable size.
struct Verdict {
  bool variable = false;
};

template <typename T>
class AlwaysVariable : public Traversal::Node<T>, public virtual Verdict {
  void traverse(T&) override { variable = true; }
};

// The front end refuses types that hold themselves and bounds their depth, so this comes to an end.
template <typename T>
class ByMembers : public Traversal::ScopeTemplate<T>, public virtual Verdict {
  void traverse(T& type) override {
    auto& context = type.context();
    if (!context.count(VARIABLE_SIZE_CONTEXT_KEY)) {
      const bool outer = std::exchange(variable, false);
      this->names(type);
      context.set(VARIABLE_SIZE_CONTEXT_KEY, std::exchange(variable, outer));
    }
    variable |= context.template get<bool>(VARIABLE_SIZE_CONTEXT_KEY);
  }
};

class Calculator final : public ByMembers<SemanticGraph::Struct>,
                         public ByMembers<SemanticGraph::Union>,
                         public AlwaysVariable<SemanticGraph::String>,
                         public AlwaysVariable<SemanticGraph::Wstring>,
                         public AlwaysVariable<SemanticGraph::Any>,
                         public AlwaysVariable<SemanticGraph::Object>,
                         public AlwaysVariable<SemanticGraph::ValueBase>,
                         public AlwaysVariable<SemanticGraph::UnboundedSequence>,
                         public AlwaysVariable<SemanticGraph::Interface>,
                         public AlwaysVariable<SemanticGraph::ValueType>,
                         public AlwaysVariable<SemanticGraph::Component>,
                         public AlwaysVariable<SemanticGraph::Home> {};

}  // namespace

void VariableSizeMarker::mark(SemanticGraph::TranslationUnit& unit) {
  Calculator calculator;
  const Traversal::Belongs belongs(calculator);
  Traversal::Member member;
  member.edge_traverser(belongs);
  const Traversal::Defines members(member);
  calculator.edge_traverser(members);

  // The calculator takes interfaces too, which would keep the walk from the structs inside them.
  const auto calculate = [&](SemanticGraph::Node& type) { calculator.dispatch(type); };
  Traversal::Callback<SemanticGraph::Struct> structs(calculate);
  Traversal::Callback<SemanticGraph::Union> unions(calculate);
  walk_scopes(unit, structs, unions);
}

}  // namespace DRAVIK
