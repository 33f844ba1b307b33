#pragma once

#include <string_view>
#include <vector>

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/signature.hpp"
#include "dravik/servant/signatures/component.hpp"

// The operations that every home's servant has.

namespace DRAVIK::Servant::Home {

using namespace GeneratedText;

inline constexpr std::string_view CREATE_FAILURE_EXCEPTION = "::Components::CreateFailure";
inline constexpr std::string_view FINDER_FAILURE_EXCEPTION = "::Components::FinderFailure";

// What the home's executor may raise as it makes or finds the executor of a component, beside what
// the operation declares. Its create declares it, and its factories and finders are held to that.
inline const std::vector<std::string_view> EXECUTOR_RAISES = {CCM_EXCEPTION};

inline const Signature CREATE_COMPONENT{.result = "::Components::CCMObject_ptr",
                                        .name = "create_component",
                                        .raises = {CREATE_FAILURE_EXCEPTION}};

inline const Signature CREATE{
    .result = "${component}_ptr", .name = "create", .raises = {CREATE_FAILURE_EXCEPTION}};

inline const Signature GET_COMPONENT_DEF{.result = "::CORBA::IRObject_ptr",
                                         .name = "get_component_def"};

inline const Signature GET_HOME_DEF{.result = "::CORBA::IRObject_ptr", .name = "get_home_def"};

inline const Signature REMOVE_COMPONENT{
    .name = "remove_component",
    .parameters = {"::Components::CCMObject_ptr _vesk_component"},
    .raises = {REMOVE_FAILURE_EXCEPTION}};

// The activation passes on what the component's executor raises as it becomes active. The
// passivation, which only lets the container go of the component, is declared alike.
inline const Signature ACTIVATE_COMPONENT{.result = "${component}_ptr",
                                          .name = "_vesk_activate_component",
                                          .parameters = {"${component_executor}_ptr _vesk_exe"},
                                          .raises = {CCM_EXCEPTION}};

inline const Signature PASSIVATE_COMPONENT{.name = "_vesk_passivate_component",
                                           .parameters = {"${component}_ptr _vesk_comp"},
                                           .raises = {CCM_EXCEPTION}};

// No member: the container looks it up by name in the library, to get the home's servant.
inline const Signature CREATOR{.result = R"(extern "C" ${export} ::PortableServer::Servant)",
                               .name = "${creator}",
                               .parameters = {"::Components::HomeExecutorBase_ptr _vesk_p",
                                              "::VESK::Session_Container *_vesk_c"},
                               .has_throw_spec = false};

}  // namespace DRAVIK::Servant::Home
