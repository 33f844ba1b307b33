#include "dravik/descriptor/document.hpp"

#include <ostream>

#include "dravik/descriptor/features.hpp"
#include "dravik/descriptor/id_emitter.hpp"
#include "dravik/generation/walk.hpp"

namespace DRAVIK::Descriptor {
namespace {

void write_identity(std::ostream& os, SemanticGraph::Composition& composition) {
  IdEmitter component_id(os, "componentrepid");
  IdEmitter home_id(os, "homerepid");
  walk_executors(composition, component_id, home_id);
}

void write_features(std::ostream& os, SemanticGraph::Composition& composition) {
  HomeFeaturesEmitter home(os);
  walk_executors(composition, {}, home);
  ComponentFeaturesEmitter component(os);
  walk_executors(composition, component, {});
}

// Those that the component supports, provides or uses, and then those that the home supports.
void write_interfaces(std::ostream& os, SemanticGraph::Composition& composition) {
  InterfaceEmitter interface(os);
  const Traversal::Supports supports(interface);
  const Traversal::Belongs belongs(interface);

  Traversal::PortTemplate<SemanticGraph::Provider> provider;
  Traversal::PortTemplate<SemanticGraph::User> user;
  provider.edge_traverser(belongs);
  user.edge_traverser(belongs);
  const Traversal::Defines ports(provider, user);

  Traversal::Component component;
  Traversal::Home home;
  component.edge_traverser(supports, ports);
  home.edge_traverser(supports);
  walk_executors(composition, component, home);
}

}  // namespace

void write_document(std::ostream& os, SemanticGraph::Composition& composition) {
  os << R"(<?xml version="1.0"?>
<!DOCTYPE corbacomponent SYSTEM "corbacomponent.dtd">

<corbacomponent>
<corbaversion>3.0</corbaversion>
)";
  write_identity(os, composition);

  // The container runs a composition of any category as a session.
  os << R"(<componentkind>
<session>
<servant lifetime="container"/>
</session>
</componentkind>
<threading policy="multithread"/>
<configurationcomplete set="true"/>

)";
  write_features(os, composition);
  write_interfaces(os, composition);
  os << "</corbacomponent>\n";
}

}  // namespace DRAVIK::Descriptor
