#pragma once

#include <string>

#include "dravik/generation/graph.hpp"
#include "dravik/servant/emitter_context.hpp"

// What generated code calls things, in header and source alike. Where it names a class of its own
// outside the declaration of that class, it names it from the global scope, as
// ::${composition}::${glue}::${class}: no declaration of the source can hide that. The parameters
// and locals of its bodies begin with _vesk_, which no IDL name can: in IDL a leading underscore
// only escapes a name.

namespace DRAVIK::Servant {

// For a declaration ::M::N::X.
std::string glue_namespace(const SemanticGraph::Nameable& node);      // VESK_GLUE_M_N
std::string servant_class(const SemanticGraph::Nameable& node);       // X_Servant
std::string glue_servant_class(const SemanticGraph::Nameable& node);  // VESK_GLUE_M_N::X_Servant
std::string skeleton_class(const SemanticGraph::Nameable& node);      // POA_M::N::X
std::string executor_interface(const SemanticGraph::Nameable& node);  // ::M::N::CCM_X

std::string context_class(const SemanticGraph::Component& component);  // X_Context
std::string creator_function(const SemanticGraph::Home& home);         // createX_Servant

// EConsumer_p_Servant for a port p of the event type E. It is nested in the component's servant.
std::string consumer_class(const SemanticGraph::Consumer& port);

// For the servant of an interface, a component or a home: ${class}, the ${glue} namespace that it
// stands in, the ${skeleton} that it derives from and the interface of its ${executor}.
Placeholders servant_placeholders(const SemanticGraph::Nameable& node);

// Those of a servant, and the class of the component's ${context}.
Placeholders component_placeholders(const SemanticGraph::Component& component);

// Those of a servant, and for what the home manages the scoped name of the ${component}, its
// ${component_executor} and its ${component_servant}, which is named from the global scope, in the
// namespace of the `composition`, with the ${component_servant_var} that holds a reference to one;
// the type of the ${component_map}, from the identifiers under which the container installed them
// to their servants; and the ${creator} function.
Placeholders home_placeholders(const SemanticGraph::Home& home, const std::string& composition);

// For the context: ${class} and ${glue} likewise, and the ${executor}, the ${servant}, the scoped
// name (${component}) and the simple name (${component_name}) of its component.
Placeholders context_placeholders(const SemanticGraph::Component& component);

// The name of the ${port}, and the scoped name (${type}) and the simple name (${type_name}) of its
// interface or event type.
Placeholders port_placeholders(const SemanticGraph::Nameable& port,
                               const SemanticGraph::Type& type);

}  // namespace DRAVIK::Servant
