#!/usr/bin/env bash
# Installs what is needed, builds, and starts Quillon with the given switches.
# With none it runs scripts/demo.py, which turns on eight simulated cameras over
# sample photos, detects them and takes one photo on each: in the main window
# when there is a display, else headless (`--cli`, Qt drawing offscreen);
# closing the window or Ctrl+C ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program and the libraries it needs: the tests, benchmarks and tools
# are scripts/test.sh's to build.
OB_TARGETS=quillon bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  [ $# -eq 0 ] && set -- --cli -r "$PWD/scripts/demo.py"
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
else
  [ $# -eq 0 ] && set -- -r "$PWD/scripts/demo.py"
fi
exec build/app/quillon "$@"
