#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: a normal build of the
# program and the tests that need it uninstrumented; one clang build with
# AddressSanitizer, UndefinedBehaviorSanitizer and the fuzzers' coverage, which
# runs the unit tests and then every libFuzzer target for a bounded time; and the
# threaded tests under ThreadSanitizer.
#
# The sanitizer build runs beside the normal tests, at the lowest priority:
# while tests wait on their events, sockets and X servers the cores would stand
# idle, and the build takes only what the tests leave. Its output is printed once it is
# done. The tests run in the order scripts/test_order.py gives them, the longest
# first, so no core waits at the end on one long test that started late.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# The three builds take about 4 GB, a cold compiler cache up to 4 GB more: a disk
# that fills stops the run with a linker error deep in its log, so say it first.
free_gb=$(df -P -BG . | awk 'NR == 2 { print int($4) }')
if [ "${free_gb:-0}" -lt 8 ]; then
  echo "test.sh: only ${free_gb} GB free on this disk; a whole run needs about 8 GB (builds and compiler cache)" >&2
fi
# Whole builds: the libraries compile in batches (unity builds), each batch
# parsing its headers once.
export OB_UNITY=ON
started=$SECONDS
step() { echo "test.sh: $1 after $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

# background <name> <command...>: starts the command at the lowest priority in a
# session of its own (so a failing run ends all of it); finish <name> waits for
# it, prints its output and fails when it failed. Where the kernel shares the
# cores between sessions first (autogroups), the session's share is lowered as
# well: a nice value alone counts only within its session.
declare -A group=()
background() {
  local name=$1; shift
  # One compiler per core: its memory comes on top of the tests'.
  CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs} \
  setsid bash -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null; exec nice -n 19 "$@"' background "$@" \
    >"$logs/$name.log" 2>&1 &
  group[$name]=$!
}
finish() {
  local name=$1 status=0 pid
  # Nothing runs beside it now: on a machine shared with other work it would
  # get almost nothing at the lowest priority, so where allowed (root) it gets
  # the usual one back.
  { echo 0 >"/proc/${group[$name]}/autogroup"; } 2>/dev/null || true
  for pid in $(ps -o pid= -s "${group[$name]}" 2>/dev/null); do renice -n 0 -p "$pid" >/dev/null 2>&1 || true; done
  wait "${group[$name]}" || status=$?
  unset "group[$name]"
  cat "$logs/$name.log"
  return "$status"
}
stop_background() {
  local pid
  for pid in "${group[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$logs"
}
logs=$(mktemp -d "${TMPDIR:-/tmp}/ob-test.XXXXXX")
trap stop_background EXIT
# run_tests <folder> <kind> [ctest options...]: every test of a build folder,
# the longest first.
run_tests() {
  local dir=$1 kind=$2; shift 2
  # Only the order depends on it: without it ctest starts them as declared.
  python3 scripts/test_order.py "$dir" "$kind" || echo "test.sh: no start order for $dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "$@")
}

# Line tables are enough for the stack traces of a failing test, and compile far
# faster than full debug information. The unit tests run once, in the sanitizer
# build below; this one builds the program, the benchmarks and the tests that need
# an uninstrumented program (OpenGL, peak memory, the program's own runs).
# CI leaves the benchmarks out: it never runs them.
bench=ON
[ "${CI:-}" = true ] && bench=OFF
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_UNIT_TESTS=OFF -DOB_BUILD_BENCH=$bench -DOB_SOAK_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
step "normal build done"

# The sanitizer build's options live in scripts/fuzz.sh, which builds the same folder.
background sanitizer env OB_FUZZ_BUILD_ALL=1 OB_FUZZ_RUN=0 bash scripts/fuzz.sh
run_tests build normal -LE soak
step "normal tests done"
finish sanitizer
step "sanitizer build done"

# The sanitizer tests run alone: the program's runs under AddressSanitizer are
# slow enough that a build beside them pushed the bounds run past its time.
run_tests build-asan sanitized -LE soak
step "sanitizer tests done"
OB_TARGETS=threaded_tests bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DOB_SANITIZE=thread -DOB_THREADED_TESTS_ONLY=ON -DOB_BUILD_BENCH=OFF
step "ThreadSanitizer build done"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 allocator_may_return_null=1 suppressions=$PWD/tests/tsan-qt.supp" \
  run_tests build-tsan thread
step "ThreadSanitizer tests done"

step "fuzzing starts"
# Each fuzzer runs 20 seconds from its seeds (10 in CI, where the time is short).
fuzz_seconds=20
[ "${CI:-}" = true ] && fuzz_seconds=10
bash scripts/fuzz.sh "${OB_FUZZ_SECONDS:-$fuzz_seconds}"
step "fuzzing done"
