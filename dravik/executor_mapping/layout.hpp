#pragma once

#include <ostream>

#include "dravik/executor_mapping/emitter.hpp"
#include "dravik/indentation/code.hpp"

// What stands around the executor interfaces: include lines and modules.

namespace DRAVIK::ExecutorMapping {

using Indenter = Indentation::ScopedIndenter<Indentation::IDL>;

class IncludesEmitter final : public Traversal::QuoteIncludes, public Traversal::BracketIncludes {
 public:
  explicit IncludesEmitter(Indenter& indenter) : indenter_(indenter) {}

  void traverse(SemanticGraph::QuoteIncludes& edge) override {
    indenter_.verbatim("#include \"" + edge.file().string() + "\"\n");
  }

  void traverse(SemanticGraph::BracketIncludes& edge) override {
    indenter_.verbatim("#include <" + edge.file().string() + ">\n");
  }

 private:
  Indenter& indenter_;
};

class ModuleEmitter final : public Emitter<SemanticGraph::Module, Traversal::Module> {
 public:
  using Emitter::Emitter;

  void name(SemanticGraph::Module& module) override { os_ << "module " << module.name(); }

 private:
  // IDL has no empty modules, so one is written only for the sake of something inside it.
  bool wanted(SemanticGraph::Module& module) const override {
    bool found = false;
    Traversal::Callback<SemanticGraph::Nameable> finder(
        [&](auto& node) { found |= context_.contains(node); });
    Traversal::Module walk;
    const Traversal::Defines defines(walk, finder);
    walk.edge_traverser(defines);
    walk.traverse(module);
    return found;
  }
};

}  // namespace DRAVIK::ExecutorMapping
