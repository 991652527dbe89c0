#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (GCC)
# into ./build-asan (or $VELKARI_SANITIZE_BUILD_DIR) and runs the whole test
# suite there. Any sanitizer report fails the test that met it. Extra
# arguments go to ctest (for example: scripts/sanitize.sh -R CArchive).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VELKARI_SANITIZE_BUILD_DIR:-build-asan}"
./scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARI_SANITIZE=ON
fi
cmake --build "$BUILD_DIR" -j "${VELKARI_JOBS:-4}"

# Reports name the source line; leaks are reported at each program's exit.
# strndup is left alone: Qt's X11 keyboard set-up (libxkbcommon-x11) hands it
# a length beyond a buffer whose text ends earlier, which the strict string
# checks take for an overflow; the program itself never calls it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:check_initialization_order=1:intercept_strndup=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
root="$PWD"
cd "$BUILD_DIR"
# A failed run ends with why each failed test failed.
status=0
ctest --output-on-failure -j "${VELKARI_JOBS:-4}" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  "$root/scripts/failure-digest.sh" .
fi
exit "$status"
