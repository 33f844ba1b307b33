#pragma once

#include <functional>
#include <unordered_set>

#include "dravik/generation/graph.hpp"
#include "dravik/servant/emitter_context.hpp"

// The ways to the members of a servant, which header and source must go alike. None of them leads
// to the base of a component or a home.

namespace DRAVIK::Servant {

// Hands `traversers` what `scope` itself defines, in the order of the text.
void walk_definitions(SemanticGraph::Scope& scope, const auto&... traversers) {
  Traversal::Defines defines(traversers...);
  Traversal::ScopeTemplate<SemanticGraph::Scope>().names(scope, defines);
}

// For each port of a kind that one of `Emitters` is for, in the order of the text, calls `step`
// with that emitter.
template <typename... Emitters>
void walk_ports(const EmitterContext& context, SemanticGraph::Component& component,
                const auto& step) {
  walk_definitions(component, Traversal::Callback<typename Emitters::Port>([&](auto& port) {
                     std::invoke(step, Emitters(context, port));
                   })...);
}

// Hands its traversers what an interface of any kind defines, after what its bases do. An
// interface is entered once, however many paths lead to it.
class InterfaceEmitter final : public Traversal::InterfaceTemplate<SemanticGraph::Interface> {
 public:
  explicit InterfaceEmitter(const auto&... traversers) : defines_(traversers...) {
    edge_traverser(defines_, bases_);
  }

  void traverse(SemanticGraph::Interface& interface) override {
    if (entered_.insert(&interface).second) {
      InterfaceTemplate::traverse(interface);
    }
  }

 private:
  std::unordered_set<const SemanticGraph::Interface*> entered_;
  Traversal::Defines defines_;
  Traversal::Inherits bases_{*this};
};

void walk_interface(SemanticGraph::Interface& interface, const auto&... traversers) {
  InterfaceEmitter(traversers...).traverse(interface);
}

// `T` is a component or a home.
template <typename T>
void walk_supported(T& supporter, const auto&... traversers) {
  InterfaceEmitter interfaces(traversers...);
  Traversal::Supports supports(interfaces);
  Traversal::SupporterTemplate<T>().supports(supporter, supports);
}

}  // namespace DRAVIK::Servant
