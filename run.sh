#!/usr/bin/env bash
# Installs what is missing, builds Velkari and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh --target velkari
exec "${VELKARI_BUILD_DIR:-build}/bin/velkari" "$@"
