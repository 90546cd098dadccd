#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a bounded time from its checked-in seeds. A crash fails the run and
# prints the input that caused it.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
# The folder build-asan is also the unit tests' sanitizer build (scripts/test.sh):
# OB_FUZZ_BUILD_ALL=1 builds every target there, OB_FUZZ_RUN=0 only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${OB_FUZZ_SECONDS:-30}}
dir=build-asan
targets=fuzz
options=()
# The whole build of scripts/test.sh, which never runs the soak runs.
[ "${OB_FUZZ_BUILD_ALL:-0}" = 1 ] && targets="" options=(-DOB_SOAK_TESTS=OFF)
# -O1 and line tables only: what sanitizer builds usually take, and far quicker to
# compile than -O2 with full debug information.
CC=clang CXX=clang++ OB_TARGETS=$targets bash scripts/build.sh "$dir" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_BUILD_FUZZ=ON -DOB_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DOB_SHARED_LIBS=ON \
  "${options[@]}"
[ "${OB_FUZZ_RUN:-1}" = 1 ] || exit 0

# One target per core at a time (each is single-threaded); results are printed in
# the seed folders' order once all have run.
jobs=${OB_FUZZ_JOBS:-$(nproc)}
run_one() {
  local seeds=$1 target work artifacts
  target=$(basename "$seeds")
  if [ ! -x "$dir/fuzz/$target" ]; then echo missing >"$dir/$target.status"; return; fi
  # New inputs go to the build folder, so the checked-in seeds stay as they are.
  work="$dir/corpus/$target" artifacts="$dir/artifacts/$target/"
  rm -rf "$artifacts"; mkdir -p "$work" "$artifacts"
  if "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=0 \
       -artifact_prefix="$artifacts" "$work" "$seeds" >"$dir/$target.log" 2>&1; then
    echo passed >"$dir/$target.status"
  else
    echo failed >"$dir/$target.status"
  fi
}
targets=(fuzz/corpus/*/)
echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
for seeds in "${targets[@]}"; do
  rm -f "$dir/$(basename "$seeds").status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$seeds" &
done
wait

passed=0 failed=0
for seeds in "${targets[@]}"; do
  target=$(basename "$seeds")
  status=$(cat "$dir/$target.status" 2>/dev/null || echo failed)
  if [ "$status" = missing ]; then
    echo "fuzz: no target $target for $seeds"; failed=$((failed+1))
  elif [ "$status" = passed ]; then
    passed=$((passed+1))
    echo "fuzz: $target: $(grep -E '^Done [0-9]+ runs' "$dir/$target.log" || echo done)"
  else
    failed=$((failed+1))
    artifacts="$dir/artifacts/$target/"
    echo "fuzz: $target FAILED; the end of its log:"
    tail -n 60 "$dir/$target.log"
    for input in "$artifacts"*; do
      [ -f "$input" ] || continue
      echo "fuzz: input $input ($(stat -c %s "$input") bytes), base64:"
      base64 -w 100 "$input" | head -n 40
    done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
