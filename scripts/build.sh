#!/usr/bin/env bash
# Configures and builds Velkari into ./build (or $VELKARI_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${VELKARI_BUILD_DIR:-build}"
# Let ccache share results between clones of the repository on one machine.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The compiler and the linker spend a good part of their time on first touches
# of fresh memory, each a page fault on the virtual machines the project is
# built on; their heap in huge pages takes a tenth off the build. Their output
# is the same (a caller's own allocator settings are left alone).
export GLIBC_TUNABLES="${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" "$@"
