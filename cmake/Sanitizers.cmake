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
