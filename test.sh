#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Exits non-zero when any step or any test fails. Extra arguments go to ctest
# (for example: ./test.sh -R CStringTest).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
cd "${VELKARI_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" "$@"
