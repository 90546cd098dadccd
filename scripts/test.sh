#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: a normal build, the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded
# tests under ThreadSanitizer, then every libFuzzer target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -j "$jobs" -LE soak)

bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DOB_SANITIZE=address,undefined -DOB_BUILD_BENCH=OFF
(cd build-asan && ctest --output-on-failure -j "$jobs" -LE soak)

bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_SANITIZE=thread -DOB_THREADED_TESTS_ONLY=ON -DOB_BUILD_BENCH=OFF
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 allocator_may_return_null=1 suppressions=$PWD/../tests/tsan-qt.supp" ctest --output-on-failure -j "$jobs")

bash scripts/fuzz.sh "${OB_FUZZ_SECONDS:-20}"
