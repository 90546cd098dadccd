#!/usr/bin/env bash
# Installs what is needed, builds, and starts Quillon with the given switches.
# With none it runs headless (`--cli`) with scripts/demo.py, which turns on
# eight simulated cameras over sample photos, detects them and takes one photo
# on each; Ctrl+C ends it. Without a display Qt draws offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program and the libraries it needs: the tests, benchmarks and tools
# are scripts/test.sh's to build.
OB_TARGETS=quillon bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ $# -eq 0 ] && set -- --cli -r "$PWD/scripts/demo.py"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec build/app/quillon "$@"
