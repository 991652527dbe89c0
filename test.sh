#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Exits non-zero when any step or any test fails. Extra arguments go to ctest
# (for example: ./test.sh -R CStringTest).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
root="$PWD"
cd "${VELKARI_BUILD_DIR:-build}"
# The tests that drive the real Code::Blocks run one at a time (CTest's
# resource lock); every other test runs in parallel. Each test runs once: a
# test that fails is a fault to find, in the program or in the test.
# A failed run ends with why each failed test failed.
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  "$root/scripts/failure-digest.sh" .
fi
exit "$status"
