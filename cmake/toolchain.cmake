# Language level, warnings, sanitizers and Boost: what every target of the project shares.

option(DRAVIK_WARNINGS_AS_ERRORS "Treat warnings as errors" OFF)
option(DRAVIK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${DRAVIK_WARNINGS_AS_ERRORS}>:-Werror>)
# An emitter of several graph classes overrides one overload of a step for each, by design.
add_compile_options(-Wno-overloaded-virtual)

if(DRAVIK_SANITIZE)
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Optimising at link time makes the program a third smaller, and so quicker to start.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION LANGUAGES CXX)
endif()

if(DRAVIK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A build runs the compiler once per source, so start-up counts, and shared Boost.Regex loads ICU.
set(Boost_USE_STATIC_LIBS ON)
find_package(Boost 1.74 QUIET COMPONENTS filesystem regex)
if(NOT Boost_FOUND)
  set(Boost_USE_STATIC_LIBS OFF)
  find_package(Boost 1.74 REQUIRED COMPONENTS filesystem regex)
endif()
