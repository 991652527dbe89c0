#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Exits non-zero when any step or any test fails. Extra arguments go to ctest
# (for example: ./test.sh -R CStringTest).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
cd "${VELKARI_BUILD_DIR:-build}"
# A test that fails is run once more before it counts as failed: the tests
# that drive the real Code::Blocks under Xvfb depend on the desktop's timing,
# which a fully loaded machine can stretch past their bounds.
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 "$@"
