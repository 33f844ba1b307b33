#pragma once

// The portability macros, for a compiler with native exceptions: no environment is passed around.

#include <cstring>

#define GUB_ENV_ARG_DECL
#define GUB_ENV_ARG_DECL_NOT_USED
#define GUB_ENV_ARG_DECL_WITH_DEFAULTS
#define GUB_ENV_ARG_PARAMETER
#define GUB_ENV_SINGLE_ARG_DECL
#define GUB_ENV_SINGLE_ARG_DECL_NOT_USED
#define GUB_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS
#define GUB_ENV_SINGLE_ARG_PARAMETER

// Where the language still has dynamic exception specifications, every operation gets its throw
// list, and an exception that leaves it unlisted ends the program.
#if __cplusplus < 201703L
#define GUB_THROW_SPEC(exceptions) throw exceptions
#else
#define GUB_THROW_SPEC(exceptions)
#endif
#define GUB_THROW(exception) throw exception
#define GUB_THROW_RETURN(exception, result) throw exception
#define GUB_CHECK
#define GUB_CHECK_RETURN(result)

#define GUB_TRY_NEW_ENV try
#define GUB_TRY_CHECK
#define GUB_CATCH(type, variable) catch (const type& variable)
#define GUB_CATCHANY catch (const ::CORBA::Exception&)
#define GUB_RE_THROW throw
#define GUB_ENDTRY

#define GUB_UNUSED_ARG(argument) static_cast<void>(argument)

namespace GUB_OS {
using std::strcmp;
}
