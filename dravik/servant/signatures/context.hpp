#pragma once

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/signature.hpp"

// The operations that every component's context has.

namespace DRAVIK::Servant::Context {

using namespace GeneratedText;

inline const Signature GET_CALLER_PRINCIPAL{.result = "::Components::Principal_ptr",
                                            .name = "get_caller_principal"};

inline const Signature GET_CCM_HOME{
    .result = "::Components::CCMHome_ptr", .name = "get_CCM_home", .uses_environment = false};

inline const Signature GET_ROLLBACK_ONLY{
    .result = "::CORBA::Boolean", .name = "get_rollback_only", .raises = {ILLEGAL_STATE_EXCEPTION}};

inline const Signature GET_USER_TRANSACTION{
    .result = "::Components::Transaction::UserTransaction_ptr",
    .name = "get_user_transaction",
    .raises = {ILLEGAL_STATE_EXCEPTION}};

inline const Signature IS_CALLER_IN_ROLE{.result = "::CORBA::Boolean",
                                         .name = "is_caller_in_role",
                                         .parameters = {"const char *_vesk_role"}};

inline const Signature SET_ROLLBACK_ONLY{.name = "set_rollback_only",
                                         .raises = {ILLEGAL_STATE_EXCEPTION}};

inline const Signature GET_CCM_OBJECT{
    .result = "::CORBA::Object_ptr", .name = "get_CCM_object", .raises = {ILLEGAL_STATE_EXCEPTION}};

inline const Signature NARROW{.result = "::${composition}::${glue}::${class} *",
                              .name = "_narrow",
                              .parameters = {"::Components::SessionContext_ptr _vesk_p"},
                              .has_throw_spec = false,
                              .uses_environment = false};

}  // namespace DRAVIK::Servant::Context
