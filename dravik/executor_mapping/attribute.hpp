#pragma once

#include <ostream>

#include "dravik/executor_mapping/emitter.hpp"

namespace DRAVIK::ExecutorMapping {

// Repeats an attribute of a component or a home.
class AttributeEmitter final : public Traversal::ReadAttribute {
 public:
  explicit AttributeEmitter(std::ostream& os) : os_(os) { edge_traverser(belongs_); }

  void pre(SemanticGraph::ReadAttribute& attribute) override {
    const bool writable = dynamic_cast<SemanticGraph::WriteAttribute*>(&attribute) != nullptr;
    os_ << (writable ? "attribute " : "readonly attribute ");
  }

  void name(SemanticGraph::ReadAttribute& attribute) override {
    os_ << ' ' << attribute.name() << ';';
  }

 private:
  std::ostream& os_;
  TypeNameEmitter type_name_{os_};
  Traversal::Belongs belongs_{type_name_};
};

}  // namespace DRAVIK::ExecutorMapping
