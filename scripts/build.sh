#!/usr/bin/env bash
# Configures and builds one build folder.
# Usage: scripts/build.sh <folder> [cmake options...]; OB_TARGETS="a b" builds only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # One cache for every clone and build folder of this machine, outside the checkout,
  # and keyed on paths relative to it so a fresh clone hits what another one built.
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
  # Precompiled headers are cached too: their macros and time stamps are ours.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi
# Debian's Python, the one the embedding and python3-zmq belong to.
# OB_UNITY=ON compiles the libraries in batches (scripts/test.sh does, for its
# whole builds); off, an edit recompiles only its own file.
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" -DPython3_EXECUTABLE=/usr/bin/python3 -DOB_UNITY="${OB_UNITY:-OFF}" "$@" >/dev/null
targets=()
for t in ${OB_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" "${targets[@]}" -- -k 0
