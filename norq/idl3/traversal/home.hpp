#pragma once

#include "norq/idl3/traversal/elements.hpp"

namespace NORQ::IDL3::Traversal {

using Manages = Follow<SemanticGraph::Manages, &SemanticGraph::Manages::managee>;

// Factories and finders are among the names of a home, and are walked by OperationTemplate.
class Home : public SupporterTemplate<SemanticGraph::Home> {
 public:
  void traverse(SemanticGraph::Home& home) override {
    pre(home);
    name(home);
    inherits(home);
    supports(home);
    manages(home);
    names(home);
    post(home);
  }

  virtual void manages(SemanticGraph::Home& home) {
    manages_pre(home);
    manages(home, edge_dispatcher());
    manages_post(home);
  }
  virtual void manages(SemanticGraph::Home& home, Edges& edges) { edges.dispatch(*home.manages()); }
  virtual void manages_pre(SemanticGraph::Home&) {}
  virtual void manages_post(SemanticGraph::Home&) {}
};

}  // namespace NORQ::IDL3::Traversal
