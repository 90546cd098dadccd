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
[ "${OB_FUZZ_BUILD_ALL:-0}" = 1 ] && targets=""
CC=clang CXX=clang++ OB_TARGETS=$targets bash scripts/build.sh "$dir" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOB_BUILD_FUZZ=ON -DOB_BUILD_BENCH=OFF
[ "${OB_FUZZ_RUN:-1}" = 1 ] || exit 0

passed=0 failed=0
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  [ -x "$dir/fuzz/$target" ] || { echo "fuzz: no target $target for $seeds"; failed=$((failed+1)); continue; }
  # New inputs go to the build folder, so the checked-in seeds stay as they are.
  work="$dir/corpus/$target" artifacts="$dir/artifacts/$target/"
  rm -rf "$artifacts"; mkdir -p "$work" "$artifacts"
  echo "fuzz: $target for ${seconds}s"
  if "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=0 \
       -artifact_prefix="$artifacts" "$work" "$seeds" >"$dir/$target.log" 2>&1; then
    passed=$((passed+1))
    grep -E '^Done [0-9]+ runs' "$dir/$target.log" || true
  else
    failed=$((failed+1))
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
