#pragma once

#include "norq/idl2/semantic_action/impl/hierarchy.hpp"
#include "norq/idl2/semantic_graph.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// What the actions of all language layers share during one compilation.
class Context {
 public:
  Context(bool trace, SemanticGraph::TranslationUnit& tu) : trace_(trace), tu_(tu) {}

  bool trace() const { return trace_; }
  SemanticGraph::TranslationUnit& tu() const { return tu_; }

  // The region of the source being parsed. Setting it starts a fresh root there, as the scope.
  SemanticGraph::TranslationRegion& region() const { return *region_; }
  void set_region(SemanticGraph::TranslationRegion& region) {
    region_ = &region;
    set_scope(tu_.new_root(region));
  }

  // Where declarations are made, and names are resolved from.
  SemanticGraph::Scope& scope() const { return *scope_; }
  void set_scope(SemanticGraph::Scope& scope) { scope_ = &scope; }

  // Which types inherit from or support which, and which hold which by value.
  Hierarchy& inheritance() { return inheritance_; }
  Hierarchy& containment() { return containment_; }

 private:
  bool trace_;
  SemanticGraph::TranslationUnit& tu_;
  SemanticGraph::TranslationRegion* region_ = nullptr;
  SemanticGraph::Scope* scope_ = nullptr;
  Hierarchy inheritance_{INHERITANCE_LIMIT};
  Hierarchy containment_{CONTAINMENT_LIMIT};
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
