# Sanitizer builds.
#
# VELKARI_SANITIZE: every target (libraries, programs, tests and the test
# plug-ins) is built with AddressSanitizer and UndefinedBehaviorSanitizer. Any
# report ends the program with a failure, so a test that meets one fails.
option(VELKARI_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELKARI_SANITIZE)
  set(VELKARI_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${VELKARI_SANITIZE_FLAGS})
  add_link_options(${VELKARI_SANITIZE_FLAGS})
endif()

# VELKARI_FUZZ: the libFuzzer targets of tests/fuzz (clang only). Everything is
# built with the fuzzer's coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer; scripts/fuzz.sh configures, builds and runs them.
option(VELKARI_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(VELKARI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELKARI_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  if(VELKARI_SANITIZE)
    message(FATAL_ERROR "VELKARI_FUZZ brings its own sanitizers: leave VELKARI_SANITIZE off")
  endif()
  set(VELKARI_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${VELKARI_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# velkari_without_sanitizers(<target>...)
# Code that is loaded into programs built without the sanitizers (the IDE's
# front guard, preloaded into the IDE, and the test programs that stand in
# for it) is built without them: their runtime has to be a program's first
# library, and a preloaded library comes before it.
function(velkari_without_sanitizers)
  if(NOT VELKARI_SANITIZE AND NOT VELKARI_FUZZ)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(compile_options ${target} COMPILE_OPTIONS)
    if(compile_options)
      list(REMOVE_ITEM compile_options ${VELKARI_SANITIZE_FLAGS} ${VELKARI_FUZZ_FLAGS})
      set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${compile_options}")
    endif()
    get_target_property(link_options ${target} LINK_OPTIONS)
    if(link_options)
      list(REMOVE_ITEM link_options ${VELKARI_SANITIZE_FLAGS} -fsanitize=address,undefined)
      set_target_properties(${target} PROPERTIES LINK_OPTIONS "${link_options}")
    endif()
  endforeach()
endfunction()
