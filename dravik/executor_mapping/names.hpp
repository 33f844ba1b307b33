#pragma once

#include <array>
#include <span>
#include <string_view>

#include "dravik/generation/graph.hpp"

// What the mapping declares, by name. The emitters write these names and the collection claims
// them, so that a name is never written without its claim.

namespace DRAVIK::ExecutorMapping {

// An interface of ::Components that executor interfaces derive from, with the operations and
// attributes that it declares or inherits itself.
struct ComponentsBase {
  std::string_view name;
  std::span<const std::string_view> members;
};

namespace Detail {

inline constexpr std::array<std::string_view, 4> SESSION_COMPONENT_MEMBERS{
    "set_session_context", "ccm_activate", "ccm_passivate", "ccm_remove"};

// With those of ::Components::CCMContext.
inline constexpr std::array<std::string_view, 7> SESSION_CONTEXT_MEMBERS{
    "get_caller_principal", "get_CCM_home",      "get_rollback_only", "get_user_transaction",
    "is_caller_in_role",    "set_rollback_only", "get_CCM_object"};

}  // namespace Detail

inline constexpr ComponentsBase ENTERPRISE_COMPONENT{"::Components::EnterpriseComponent", {}};
inline constexpr ComponentsBase SESSION_COMPONENT{"::Components::SessionComponent",
                                                  Detail::SESSION_COMPONENT_MEMBERS};
inline constexpr ComponentsBase SESSION_CONTEXT{"::Components::SessionContext",
                                                Detail::SESSION_CONTEXT_MEMBERS};
inline constexpr ComponentsBase HOME_EXECUTOR_BASE{"::Components::HomeExecutorBase", {}};

// The modules that the mapping's IDL compiler finds at file scope in the IDL of the component
// model, which the sources include, by their scoped names.
inline constexpr std::array<std::string_view, 2> COMPONENT_MODEL_MODULES{"::Components", "::CORBA"};

// The executor interfaces of a node are named "CCM_", its name and one of these.
namespace Suffix {
inline constexpr std::string_view MONOLITH{};
inline constexpr std::string_view CONTEXT = "_Context";
inline constexpr std::string_view HOME_IMPLICIT = "Implicit";
inline constexpr std::string_view HOME_EXPLICIT = "Explicit";
inline constexpr std::string_view HOME_MAIN{};
}  // namespace Suffix

// The one operation of a home's implicit interface.
inline constexpr std::string_view IMPLICIT_CREATE = "create";

// A component executor of a composition is declared beside a typedef of its context, which is
// named after it with this suffix.
inline constexpr std::string_view EXECUTOR_CONTEXT_SUFFIX = "_Context";

// The operation that a port of the kind `Port` is given: its prefix and the port's name, in the
// executor interface of the component that has this suffix.
struct PortOperation {
  std::string_view interface_suffix;
  std::string_view prefix;
};

template <typename Port>
inline constexpr PortOperation PORT_OPERATION{};
template <>
inline constexpr PortOperation PORT_OPERATION<SemanticGraph::Provider>{Suffix::MONOLITH, "get_"};
template <>
inline constexpr PortOperation PORT_OPERATION<SemanticGraph::Consumer>{Suffix::MONOLITH, "push_"};
template <>
inline constexpr PortOperation PORT_OPERATION<SemanticGraph::User>{Suffix::CONTEXT,
                                                                   "get_connection_"};
template <>
inline constexpr PortOperation PORT_OPERATION<SemanticGraph::Publisher>{Suffix::CONTEXT, "push_"};
template <>
inline constexpr PortOperation PORT_OPERATION<SemanticGraph::Emitter>{Suffix::CONTEXT, "push_"};

}  // namespace DRAVIK::ExecutorMapping
