#!/usr/bin/env bash
# "quillon -t" in a temporary home: standard output is exactly the five scene
# tests' lines, in order, and the exit code is 0.
# Usage: quillon_selftest.sh <path to quillon>
set -u
exe=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME=$root XDG_DATA_HOME=$root/data TMPDIR=$root
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY
expected='passed: SceneSurfaceRect
passed: SceneComputeImageGeometry
passed: SceneClampLoupeScale
passed: SceneProjectLoupeUVRect
passed: SceneComputeLoupeUVRect'
out=$("$exe" -t 2>"$root/stderr")
rc=$?
fail=0
if [ "$out" != "$expected" ]; then
  echo "FAIL: standard output was:"; echo "$out"; fail=1
fi
if [ $rc -ne 0 ]; then echo "FAIL: exit code $rc"; cat "$root/stderr"; fail=1; fi
exit $fail
