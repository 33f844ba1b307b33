#pragma once

#include <string_view>

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/signature.hpp"

// The operations that every component's servant has, beside those that reach its ports.

namespace DRAVIK::Servant {

// The servants of facets and of consumers have it too.
inline const Signature GET_COMPONENT{.result = "::CORBA::Object_ptr", .name = "_get_component"};

// What an executor raises where it fails to make a component, or at a step of a component's life.
inline constexpr std::string_view CCM_EXCEPTION = "::Components::CCMException";

namespace Component {

using namespace GeneratedText;

inline const Signature GET_COMPONENT_DEF{.result = "::CORBA::IRObject_ptr",
                                         .name = "get_component_def"};

inline const Signature GET_CCM_HOME{.result = "::Components::CCMHome_ptr", .name = "get_ccm_home"};

inline const Signature GET_PRIMARY_KEY{.result = "::Components::PrimaryKeyBase *",
                                       .name = "get_primary_key",
                                       .raises = {NO_KEY_AVAILABLE_EXCEPTION}};

inline const Signature CONFIGURATION_COMPLETE{.name = "configuration_complete",
                                              .raises = {INVALID_CONFIGURATION_EXCEPTION},
                                              .uses_environment = false};

inline const Signature REMOVE{
    .name = "remove", .raises = {REMOVE_FAILURE_EXCEPTION}, .uses_environment = false};

inline const Signature GET_ALL_PORTS{.result = "::Components::ComponentPortDescription *",
                                     .name = "get_all_ports"};

// Each passes on what the executor raises as it hears of the step.
inline const Signature ACTIVATE{.name = "_vesk_activate", .raises = {CCM_EXCEPTION}};
inline const Signature PASSIVATE{.name = "_vesk_passivate", .raises = {CCM_EXCEPTION}};

}  // namespace Component
}  // namespace DRAVIK::Servant
