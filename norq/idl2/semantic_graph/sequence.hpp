#pragma once

#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

// A sequence is complete when its element type is.
class Sequence : public Introspected<Sequence, TypeTemplateSpecialization> {
 public:
  bool complete() const override { return innermost_element_->complete(); }

  void add_edge_left(Specialized& edge) {
    TypeTemplateSpecialization::add_edge_left(edge);
    const auto* inner = dynamic_cast<const Sequence*>(&edge.type());
    innermost_element_ = inner ? inner->innermost_element_ : &edge.type();
  }

 private:
  // Kept, because sequences of sequences nest to any depth.
  const Type* innermost_element_ = nullptr;
};

class UnboundedSequence : public Introspected<UnboundedSequence, Sequence> {};

}  // namespace NORQ::IDL2::SemanticGraph
