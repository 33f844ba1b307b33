/*
 * Gives the component and home actions a common way to link the declaration being read to its base
 * and its supported interfaces. A name is resolved first, and the edge is added in a callback that
 * receives the node found.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/scope_base.hpp"
#include "norq/idl3/semantic_action/actions.hpp"
#include "norq/idl3/semantic_graph.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

using namespace IDL2::SemanticAction::Impl;

// A component or a home: it may have a base of its own class `T`, and support interfaces.
template <typename T, typename ActionInterface>
class DerivationBase : public ScopeBase<T, ActionInterface> {
 public:
  using ScopeBase<T, ActionInterface>::ScopeBase;

 protected:
  // The base is looked up as a T, so a home cannot inherit from a component, nor a component from
  // a home.
  void add_base(std::string_view kind, const IdentifierPtr& id) {
    this->template resolve<T>(base_reference(kind), id, [this](T& base) {
      this->template extend<SemanticGraph::Inherits>(base);
    });
  }

  void add_supported(const IdentifierPtr& id) {
    constexpr Reference SUPPORTED{.construct = "supports specification",
                                  .kind = "interface",
                                  .flags = Flags::defined,
                                  .misuse = "incompatible type in supports specification",
                                  .use = "support of"};
    this->template resolve<SemanticGraph::Interface>(SUPPORTED, id, [this](auto& interface) {
      // The test comes before the edge: if the interface is already a direct one, the exception
      // leaves the graph without a second edge to it.
      if (this->extends_directly(interface)) {
        throw AlreadySupported(interface);
      }
      this->template extend<SemanticGraph::Supports>(interface);
    });
  }
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
