/*
 * Writes the local IDL interfaces that stand for the facet interfaces and components held by the
 * context. Traversal base classes fix the order of steps, and the emitters supply the text at
 * hooks such as `name` and `receives_pre`. A component gets two interfaces, with its members split
 * between them by kind of port. The port emitters reach a port's type through a `Belongs` edge, so
 * the type writer attached there decides which name appears.
 */
#pragma once

#include <ostream>

#include "dravik/executor_mapping/attribute.hpp"
#include "dravik/executor_mapping/emitter.hpp"
#include "dravik/executor_mapping/names.hpp"

namespace DRAVIK::ExecutorMapping {

// The executor interface of a facet: its interface again, but local.
class InterfaceEmitter final
    : public Emitter<SemanticGraph::UnconstrainedInterface,
                     Traversal::InterfaceTemplate<SemanticGraph::UnconstrainedInterface>> {
 public:
  using Emitter::Emitter;

  void name(SemanticGraph::UnconstrainedInterface& interface) override {
    os_ << "local interface CCM_" << interface.name() << " : " << interface.name();
  }
};

// "Type get_port ();", with the type written by a `TypeName`.
template <typename Port, typename TypeName>
class GetEmitter final : public Traversal::PortGetTemplate<Port> {
 public:
  explicit GetEmitter(std::ostream& os) : os_(os) { this->edge_traverser(belongs_); }

  void name(Port& port) override {
    os_ << ' ' << PORT_OPERATION<Port>.prefix << port.name() << " ();";
  }

 private:
  // Declared ahead of the other members because initialisation follows declaration order:
  // `type_name_` is built from this stream, and `belongs_` from `type_name_`.
  std::ostream& os_;
  TypeName type_name_{os_};
  Traversal::Belongs belongs_{type_name_};
};

// "void push_port (in Type e);"
template <typename Port>
class PushEmitter final : public Traversal::PortSetTemplate<Port> {
 public:
  explicit PushEmitter(std::ostream& os) : os_(os) { this->edge_traverser(belongs_); }

  void name(Port& port) override { os_ << "void " << PORT_OPERATION<Port>.prefix << port.name(); }
  void receives_pre(Port&) override { os_ << " (in "; }
  void receives_post(Port&) override { os_ << " e);"; }

 private:
  std::ostream& os_;
  TypeNameEmitter type_name_{os_};
  Traversal::Belongs belongs_{type_name_};
};

using ComponentEmitter = DerivedInterfaceEmitter<SemanticGraph::Component, Traversal::Component>;

// What the container calls: the attributes, facets and event sinks.
class MonolithEmitter final : public ComponentEmitter {
 public:
  MonolithEmitter(const Context& context, std::ostream& os)
      : ComponentEmitter(context, os, Suffix::MONOLITH, ENTERPRISE_COMPONENT.name) {
    edge_traverser(defines_);
  }

 private:
  AttributeEmitter attribute_{os_};
  GetEmitter<SemanticGraph::Provider, NameMangler> provider_{os_};
  PushEmitter<SemanticGraph::Consumer> consumer_{os_};
  Traversal::Defines defines_{attribute_, provider_, consumer_};
};

// What the executor calls: the receptacles and event sources.
class ContextEmitter final : public ComponentEmitter {
 public:
  ContextEmitter(const Context& context, std::ostream& os)
      : ComponentEmitter(context, os, Suffix::CONTEXT, SESSION_CONTEXT.name) {
    edge_traverser(defines_);
  }

  void supports(SemanticGraph::Component&) override {}

 private:
  GetEmitter<SemanticGraph::User, TypeNameEmitter> user_{os_};
  PushEmitter<SemanticGraph::Publisher> publisher_{os_};
  PushEmitter<SemanticGraph::Emitter> emitter_{os_};
  Traversal::Defines defines_{user_, publisher_, emitter_};
};

}  // namespace DRAVIK::ExecutorMapping
