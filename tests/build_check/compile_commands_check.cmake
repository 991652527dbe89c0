# Fails when a compile command hands the compiler a macro whose value names
# the checkout or the build tree: such a command differs between clones in
# different folders, and ccache then compiles the file anew in each clone
# (velkari_build_paths in cmake/Velkari.cmake names such places instead).
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE_DIR=<checkout> -DBINARY_DIR=<build tree>
#         -P compile_commands_check.cmake
file(READ "${COMMANDS}" commands)
string(REGEX MATCHALL "\"command\": " listed "${commands}")
list(LENGTH listed count)
if(count EQUAL 0)
  message(FATAL_ERROR "${COMMANDS} lists no compile command")
endif()
string(REGEX MATCHALL "-D[A-Za-z0-9_]+=[^ \n]*" definitions "${commands}")
list(REMOVE_DUPLICATES definitions)
set(found "")
foreach(definition IN LISTS definitions)
  string(FIND "${definition}" "${SOURCE_DIR}" in_source)
  string(FIND "${definition}" "${BINARY_DIR}" in_build)
  if(NOT in_source EQUAL -1 OR NOT in_build EQUAL -1)
    string(APPEND found "  ${definition}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Macros of the compile commands that name a folder of this clone:\n${found}")
endif()
message(STATUS "${count} compile commands, no macro names a folder of this clone")
