#pragma once

#include <ostream>

#include "dravik/executor_mapping/attribute.hpp"
#include "dravik/executor_mapping/emitter.hpp"
#include "dravik/executor_mapping/operation.hpp"

namespace DRAVIK::ExecutorMapping {

using HomeEmitter = Emitter<SemanticGraph::Home, Traversal::Home>;

// What every home can do.
class HomeImplicitEmitter final : public HomeEmitter {
 public:
  using HomeEmitter::HomeEmitter;

  void name(SemanticGraph::Home& home) override {
    os_ << "local interface CCM_" << home.name() << "Implicit";
  }

  void names(SemanticGraph::Home&, Traversal::Edges&) override {
    os_ << "::Components::EnterpriseComponent create () raises (::Components::CCMException);";
  }
};

// What this home declares.
class HomeExplicitEmitter final
    : public DerivedInterfaceEmitter<SemanticGraph::Home, Traversal::Home> {
 public:
  HomeExplicitEmitter(const Context& context, std::ostream& os)
      : DerivedInterfaceEmitter(context, os, "Explicit", "::Components::HomeExecutorBase") {
    edge_traverser(defines_);
  }

 private:
  AttributeEmitter attribute_{os_};
  OperationEmitter<SemanticGraph::Operation> operation_{os_};
  CreatorEmitter<SemanticGraph::HomeFactory> factory_{os_};
  CreatorEmitter<SemanticGraph::HomeFinder> finder_{os_};
  Traversal::Defines defines_{attribute_, operation_, factory_, finder_};
};

// The two together.
class HomeMainEmitter final : public HomeEmitter {
 public:
  using HomeEmitter::HomeEmitter;

  void name(SemanticGraph::Home& home) override {
    os_ << "local interface CCM_" << home.name() << " : "
        << "CCM_" << home.name() << "Explicit, "
        << "CCM_" << home.name() << "Implicit";
  }
};

}  // namespace DRAVIK::ExecutorMapping
