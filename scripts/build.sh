#!/usr/bin/env bash
# Configures and builds Velkari into ./build (or $VELKARI_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VELKARI_BUILD_DIR:-build}"
# Let ccache share results between clones of the repository on one machine.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The resource compiler writes each picture's modification time into its
# source, and a clone's files are as new as the clone: one fixed time keeps
# those large sources the same in every clone (nothing reads the times).
export QT_RCC_SOURCE_DATE_OVERRIDE=1
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" "$@"
