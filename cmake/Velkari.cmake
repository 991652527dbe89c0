# Helpers shared by the subsystem CMake files.

# velkari_library(<target> DIRS <dir>... [LIBS <lib>...])
# A static library of every .cpp in the given folders (relative to the calling
# CMakeLists). Headers are included as "<subsystem>/<file>.h" from src/.
function(velkari_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    # Headers only (so far): an interface library keeps dependants linking.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# velkari_test_timeout(<variable>)
# Each test's bound in seconds. A sanitized build runs several times slower:
# its tests (the real-IDE roads above all) are given three times as long.
function(velkari_test_timeout variable)
  if(VELKARI_SANITIZE)
    set(${variable} 900 PARENT_SCOPE)
  else()
    set(${variable} 300 PARENT_SCOPE)
  endif()
endfunction()

# velkari_test(<target> DIRS <dir>... [LIBS <lib>...] [REAL_IDE <filter>])
# A GoogleTest executable of every .cpp in the given folders (relative to the
# calling CMakeLists), with the shared test main that gives every test fresh
# data folders and the offscreen Qt platform.
# REAL_IDE names (as a GoogleTest filter, patterns joined by ":") the tests
# that start the real IDE. CTest runs those one at a time, across all test
# programs: two IDEs side by side, each with its build, starve each other
# on a loaded machine. The program's other tests stay parallel. One after
# another they take longer than all the other tests together, so they are
# given the highest cost: CTest starts them first and starts the next as
# soon as one ends, and the others fill the remaining places around them.
function(velkari_test target)
  cmake_parse_arguments(ARG "" "REAL_IDE" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  velkari_test_timeout(timeout)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE velkari_test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_REAL_IDE)
    gtest_discover_tests(${target}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
    return()
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${ARG_REAL_IDE}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "${ARG_REAL_IDE}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout} RESOURCE_LOCK velkari_real_ide
      COST 100000)
endfunction()

# velkari_data_beside_program(<target> <root>)
# A target (built with everything) that copies every file under <root> into
# the program's folder (bin/) at the same relative place, so that the program
# and the tests find their installed data beside the executable.
function(velkari_data_beside_program target root)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  set(outputs)
  foreach(data_file IN LISTS files)
    set(output ${CMAKE_BINARY_DIR}/bin/${data_file})
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${root}/${data_file} ${output}
      DEPENDS ${root}/${data_file}
      COMMENT "${data_file}")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# The files of one data folder installed a second time, under another folder
# beside the program (a template tree that shares its files with another).
function(velkari_data_copy_beside_program target folder destination)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  set(outputs)
  foreach(data_file IN LISTS files)
    set(output ${CMAKE_BINARY_DIR}/bin/${destination}/${data_file})
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${folder}/${data_file} ${output}
      DEPENDS ${folder}/${data_file}
      COMMENT "${destination}/${data_file}")
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# velkari_build_paths(<target> [INTERFACE] <MACRO> <path> [<MACRO> <path>]...)
# Places of this checkout and of the build tree that the target's sources
# name by macros. Each macro names a constant that points to the path, defined
# in a small source made for the target, instead of being the path's text:
# the compile commands of the target's own sources then name no absolute
# path, and ccache hands their objects to a clone in another folder (only the
# small source is compiled anew there). The path may hold generator
# expressions.
function(velkari_build_paths target)
  set(scope PRIVATE)
  set(pairs ${ARGN})
  list(GET pairs 0 first)
  if(first STREQUAL "INTERFACE")
    set(scope INTERFACE)
    list(REMOVE_AT pairs 0)
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/build_paths/${target})
  while(pairs)
    list(POP_FRONT pairs macro path)
    string(TOLOWER "velkari_path_${macro}" symbol)
    set(extern_c "#ifdef __cplusplus\nextern \"C\"\n#else\nextern\n#endif\n")
    file(GENERATE OUTPUT ${folder}/${macro}.h
      CONTENT "// Made by CMake: where ${macro} points.\n#pragma once\n${extern_c}const char* const ${symbol};\n")
    file(GENERATE OUTPUT ${folder}/${macro}.cpp
      CONTENT "// Made by CMake: where ${macro} points.\n#include \"${macro}.h\"\nextern \"C\" const char* const ${symbol} = \"${path}\";\n")
    target_sources(${target} ${scope} ${folder}/${macro}.cpp)
    target_compile_definitions(${target} ${scope} ${macro}=${symbol})
    target_compile_options(${target} ${scope} "SHELL:-include ${folder}/${macro}.h")
  endwhile()
endfunction()
