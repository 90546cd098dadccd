#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: a normal build of the
# program and the tests that need it uninstrumented; one clang build with
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzers' coverage, which
# runs the unit tests and then every libFuzzer target for a bounded time; and the
# threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# Whole builds: the libraries compile in batches (unity builds), each batch
# parsing its headers once.
export OB_UNITY=ON
started=$SECONDS
step() { echo "test.sh: $1 after $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

# Line tables are enough for the stack traces of a failing test, and compile far
# faster than full debug information. The unit tests run once, in the sanitizer
# build below; this one builds the program, the benchmarks and the tests that need
# an uninstrumented program (OpenGL, peak memory, the program's own runs).
# CI leaves the benchmarks out: it never runs them.
bench=ON
[ "${CI:-}" = true ] && bench=OFF
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_UNIT_TESTS=OFF -DOB_BUILD_BENCH=$bench \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
step "normal build done"
(cd build && ctest --output-on-failure -j "$jobs" -LE soak)
step "normal tests done"

# The sanitizer build's options live in scripts/fuzz.sh, which builds the same folder.
OB_FUZZ_BUILD_ALL=1 OB_FUZZ_RUN=0 bash scripts/fuzz.sh
step "sanitizer build done"
(cd build-asan && ctest --output-on-failure -j "$jobs" -LE soak)
step "sanitizer tests done"

OB_TARGETS=threaded_tests bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DOB_SANITIZE=thread -DOB_THREADED_TESTS_ONLY=ON -DOB_BUILD_BENCH=OFF
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 allocator_may_return_null=1 suppressions=$PWD/../tests/tsan-qt.supp" ctest --output-on-failure -j "$jobs")
step "ThreadSanitizer tests done"

step "fuzzing starts"
# Each fuzzer runs 20 seconds from its seeds (10 in CI, where the time is short).
fuzz_seconds=20
[ "${CI:-}" = true ] && fuzz_seconds=10
bash scripts/fuzz.sh "${OB_FUZZ_SECONDS:-$fuzz_seconds}"
