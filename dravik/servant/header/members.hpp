#pragma once

#include "dravik/servant/header/emitter.hpp"
#include "dravik/servant/signatures/members.hpp"

// The operations and attributes that the source declares, as members of the class that `outer` is
// for.

namespace DRAVIK::Servant::Header {

// Takes factories and finders too.
class OperationEmitter final : public Traversal::Node<SemanticGraph::Operation>, private Emitter {
 public:
  explicit OperationEmitter(const EmitterContext& outer) : Emitter(outer, {}) {}

  void traverse(SemanticGraph::Operation& operation) override {
    declare(signature_of(operation), {}, &operation);
  }
};

class AttributeEmitter final : public Traversal::Node<SemanticGraph::ReadAttribute>,
                               public Traversal::Node<SemanticGraph::ReadWriteAttribute>,
                               private Emitter {
 public:
  explicit AttributeEmitter(const EmitterContext& outer) : Emitter(outer, {}) {}

  void traverse(SemanticGraph::ReadAttribute& attribute) override {
    declare(getter_of(attribute), {}, &attribute);
  }

  void traverse(SemanticGraph::ReadWriteAttribute& attribute) override {
    declare(getter_of(attribute), {}, &attribute);
    declare(setter_of(attribute), {}, &attribute);
  }
};

}  // namespace DRAVIK::Servant::Header
