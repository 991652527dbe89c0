#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into ./build-fuzz (or
# $VELKARI_FUZZ_BUILD_DIR) and runs each for a bounded time
# ($VELKARI_FUZZ_SECONDS, 16 by default: eighteen targets in about five
# minutes, which keeps the whole CI run within its time) from its seed
# corpus. Fails on any crash, leak, sanitizer report or timeout. Arguments
# name the targets to run (archive settings_file wave_file sdk_wave_file
# impulse_response text_encoding project preset uidesc view_tree ide_files
# ide_names code_sync midi_names export_edits template_gui_description
# preset_codegen compile_command); none runs them all. Inputs that found a
# fault are kept in the build folder's fuzz-findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VELKARI_FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_PER_TARGET="${VELKARI_FUZZ_SECONDS:-16}"
TARGETS=(archive settings_file wave_file sdk_wave_file impulse_response text_encoding project preset uidesc view_tree
  ide_files ide_names code_sync midi_names export_edits template_gui_description preset_codegen compile_command)
if [ $# -gt 0 ]; then TARGETS=("$@"); fi

./scripts/install-deps.sh --fuzz
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELKARI_FUZZ=ON -DVELKARI_BUILD_TESTS=OFF -DVELKARI_BUILD_BENCH=OFF
fi
cmake --build "$BUILD_DIR" -j "${VELKARI_JOBS:-4}" --target velkari_fuzzers

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# What system libraries keep for the life of the process on purpose (fontconfig
# for the targets that draw text) is no leak of ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failed=()
for target in "${TARGETS[@]}"; do
  seeds="$PWD/tests/fuzz/corpus/$target"
  work="$(realpath -m "$BUILD_DIR/fuzz-corpus/$target")"
  findings="$(realpath -m "$BUILD_DIR/fuzz-findings/$target")"
  mkdir -p "$work" "$findings"
  echo "== fuzz_$target: ${SECONDS_PER_TARGET}s"
  # New inputs go to the work folder; the seeds in the repository stay as they are.
  if ! "$BUILD_DIR/bin/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=20 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds"; then
    failed+=("$target")
  fi
done

echo "fuzz: $((${#TARGETS[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -ne 0 ]; then
  echo "failing fuzz targets: ${failed[*]} (inputs in $BUILD_DIR/fuzz-findings/)" >&2
  exit 1
fi
