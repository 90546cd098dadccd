#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: a normal build, then the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$jobs")

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DOB_SANITIZE=address,undefined -DOB_BUILD_BENCH=OFF -DOB_BUILD_APP=OFF
(cd build-asan && ctest --output-on-failure -j "$jobs")
