# add_layer(<target> SOURCES <file>... [USES <library>...])
#
# Makes the current directory a library. Headers are included by their path from the project's
# root, but the root itself is on no include path: a layer publishes a link to its own directory
# alone, so including a header of a layer that is not among its USES fails to compile.
function(add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")

  set(published "${PROJECT_BINARY_DIR}/include/${target}")
  file(RELATIVE_PATH directory "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(parent "${published}/${directory}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${published}/${directory}" SYMBOLIC)

  add_library(${target} STATIC ${layer_SOURCES})
  target_include_directories(${target} PUBLIC "${published}")
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
