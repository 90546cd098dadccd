#!/usr/bin/env bash
# Installs what is needed, builds, and starts Quillon with the given switches
# (headless, `--cli`, when none are given; Ctrl+C ends it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ $# -eq 0 ] && set -- --cli
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec build/app/quillon "$@"
