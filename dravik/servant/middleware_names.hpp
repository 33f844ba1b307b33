#pragma once

#include <array>
#include <string_view>

// The names that the servants take from the middleware. Its macros would replace any name of the
// sources that is spelt like one, wherever it stands; its classes and namespaces are declared at
// file scope. Whoever writes another of them into a text adds it here.

namespace DRAVIK::Servant::Middleware {

// In the order of `<`, for a binary search.
inline constexpr std::array<std::string_view, 21> MACROS{
    "GUB_CATCH",
    "GUB_CATCHANY",
    "GUB_CHECK",
    "GUB_CHECK_RETURN",
    "GUB_ENDTRY",
    "GUB_ENV_ARG_DECL",
    "GUB_ENV_ARG_DECL_NOT_USED",
    "GUB_ENV_ARG_DECL_WITH_DEFAULTS",
    "GUB_ENV_ARG_PARAMETER",
    "GUB_ENV_SINGLE_ARG_DECL",
    "GUB_ENV_SINGLE_ARG_DECL_NOT_USED",
    "GUB_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS",
    "GUB_ENV_SINGLE_ARG_PARAMETER",
    "GUB_LACKS_PRAGMA_ONCE",
    "GUB_RE_THROW",
    "GUB_THROW",
    "GUB_THROW_RETURN",
    "GUB_THROW_SPEC",
    "GUB_TRY_CHECK",
    "GUB_TRY_NEW_ENV",
    "GUB_UNUSED_ARG",
};

inline constexpr std::array<std::string_view, 8> CLASSES{"GUB_Active_Map_Manager",
                                                         "GUB_Active_Map_Manager_Key",
                                                         "GUB_Equal_To",
                                                         "GUB_Guard",
                                                         "GUB_Hash_Map_Manager_Ex",
                                                         "GUB_SYNCH_MUTEX",
                                                         "XOV_Local_RefCounted_Object",
                                                         "XOV_ObjectId_Hash"};

// With those of the ORB, which the servants name too.
inline constexpr std::array<std::string_view, 6> NAMESPACES{
    "CORBA", "Components", "GUB_OS", "OBV_Components", "PortableServer", "VESK"};

}  // namespace DRAVIK::Servant::Middleware
