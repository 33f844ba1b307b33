#pragma once

#include <ostream>

#include "dravik/executor_mapping/attribute.hpp"
#include "dravik/executor_mapping/emitter.hpp"
#include "dravik/executor_mapping/names.hpp"
#include "dravik/executor_mapping/operation.hpp"

namespace DRAVIK::ExecutorMapping {

using HomeEmitter = Emitter<SemanticGraph::Home, Traversal::Home>;

// What every home can do.
class HomeImplicitEmitter final : public HomeEmitter {
 public:
  using HomeEmitter::HomeEmitter;

  void name(SemanticGraph::Home& home) override {
    os_ << "local interface CCM_" << home.name() << Suffix::HOME_IMPLICIT;
  }

  void names(SemanticGraph::Home&, Traversal::Edges&) override {
    os_ << ENTERPRISE_COMPONENT.name << ' ' << IMPLICIT_CREATE
        << " () raises (::Components::CCMException);";
  }
};

// What this home declares.
class HomeExplicitEmitter final
    : public DerivedInterfaceEmitter<SemanticGraph::Home, Traversal::Home> {
 public:
  HomeExplicitEmitter(const Context& context, std::ostream& os)
      : DerivedInterfaceEmitter(context, os, Suffix::HOME_EXPLICIT, HOME_EXECUTOR_BASE.name) {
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
    os_ << "local interface CCM_" << home.name() << Suffix::HOME_MAIN << " : "
        << "CCM_" << home.name() << Suffix::HOME_EXPLICIT << ", "
        << "CCM_" << home.name() << Suffix::HOME_IMPLICIT;
  }
};

}  // namespace DRAVIK::ExecutorMapping
