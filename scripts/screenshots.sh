#!/usr/bin/env bash
# Draws the documentation's pictures of the GUI into OUT: the program in its
# screenshot mode ("quillon -s OUT") on a virtual 1920x1080 screen (Xvfb) with
# the openbox window manager, so the windows carry their frames. It runs in a
# fresh temporary folder (its log, database and options live there and go with
# it) and quits by itself; the exit code is the program's. QUILLON_DATA=DIR
# runs it in DIR instead, a data folder of one's own without a database: the
# run reads the options there and leaves them, the workspaces and the script
# parameters as they were (the database it makes and its log stay there).
# Usage: scripts/screenshots.sh OUT   (QUILLON=path/to/quillon, default build/app/quillon)
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${QUILLON:-$root/build/app/quillon}
[ -x "$exe" ] || { echo "$exe: not built (OB_TARGETS=quillon bash scripts/build.sh build)" >&2; exit 2; }
out=$(mkdir -p "$1" && cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
if [ -n "${QUILLON_DATA:-}" ]; then
  cd "$QUILLON_DATA"
else
  cd "$work"
  # No update check from the pictures' run (the options live in the working folder).
  printf '{\n    "checkForUpdates": false\n}\n' >quillon6_options.json
fi
# A home of its own: no language prompt, no update check, nothing of the user's.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config QT_QPA_PLATFORM=xcb
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
bash "$root/scripts/with_xvfb.sh" 1920x1080x24 bash -c '
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
      sleep 0.1
    done
  fi
  "$0" -s "$1"
' "$exe" "$out"
