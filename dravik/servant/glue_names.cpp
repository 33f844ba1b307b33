#include "dravik/servant/glue_names.hpp"

namespace DRAVIK::Servant {
namespace {

using SemanticGraph::Nameable;

const SemanticGraph::ScopedName& scope_name(const Nameable& node) {
  return node.enclosing_scope()->scoped_name();
}

}  // namespace

std::string glue_namespace(const Nameable& node) {
  return "VESK_GLUE" + scope_name(node).join("_");
}

std::string servant_class(const Nameable& node) { return node.name().str() + "_Servant"; }

std::string glue_servant_class(const Nameable& node) {
  return glue_namespace(node) + "::" + servant_class(node);
}

std::string skeleton_class(const Nameable& node) {
  return "::POA_" + node.scoped_name().stripped().str();
}

std::string executor_interface(const Nameable& node) {
  return scope_name(node).str() + "::CCM_" + node.name().str();
}

std::string context_class(const SemanticGraph::Component& component) {
  return component.name().str() + "_Context";
}

std::string creator_function(const SemanticGraph::Home& home) {
  return "create" + servant_class(home);
}

std::string consumer_class(const SemanticGraph::Consumer& port) {
  return port.belongs()->type().name().str() + "Consumer_" + servant_class(port);
}

Placeholders servant_placeholders(const Nameable& node) {
  return {{"class", servant_class(node)},
          {"glue", glue_namespace(node)},
          {"skeleton", skeleton_class(node)},
          {"executor", executor_interface(node)}};
}

Placeholders component_placeholders(const SemanticGraph::Component& component) {
  Placeholders placeholders = servant_placeholders(component);
  placeholders.push_back({"context", context_class(component)});
  return placeholders;
}

Placeholders home_placeholders(const SemanticGraph::Home& home, const std::string& composition) {
  const Nameable& component = home.manages()->managee();
  const std::string component_servant = "::" + composition + "::" + glue_servant_class(component);

  Placeholders placeholders = servant_placeholders(home);
  placeholders.insert(
      placeholders.end(),
      {{"component", component.scoped_name().str()},
       {"component_executor", executor_interface(component)},
       {"component_servant", component_servant},
       {"component_servant_var", "::PortableServer::Servant_var< " + component_servant + ">"},
       {"component_map",
        "::GUB_Hash_Map_Manager_Ex<\n"
        "::PortableServer::ObjectId,\n" +
            component_servant +
            " *,\n"
            "::XOV_ObjectId_Hash,\n"
            "::GUB_Equal_To< ::PortableServer::ObjectId>,\n"
            "::GUB_SYNCH_MUTEX>"},
       {"creator", creator_function(home)}});
  return placeholders;
}

Placeholders context_placeholders(const SemanticGraph::Component& component) {
  return {{"class", context_class(component)},          {"glue", glue_namespace(component)},
          {"executor", executor_interface(component)},  {"servant", servant_class(component)},
          {"component", component.scoped_name().str()}, {"component_name", component.name().str()}};
}

Placeholders port_placeholders(const Nameable& port, const SemanticGraph::Type& type) {
  return {{"port", port.name().str()},
          {"type", type.scoped_name().str()},
          {"type_name", type.name().str()}};
}

}  // namespace DRAVIK::Servant
