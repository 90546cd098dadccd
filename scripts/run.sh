#!/usr/bin/env bash
# Installs what is needed, builds, and starts Quillon with the given switches.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/app/quillon "$@"
