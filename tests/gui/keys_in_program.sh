#!/usr/bin/env bash
# The keys in the real program on an X server (run under with_xvfb.sh and
# with_openbox.sh): the demo script turns on eight simulated cameras and takes
# one photo on each; then F7, typed into the main window by xdotool as a
# keyboard would, takes a photo on every camera: the database holds eight more
# photos rows than before the key. F8 runs the demo a second time: it counts
# the eight cameras, ready since the first run, and its eight photos. Last,
# F9 and two codes typed as a barcode
# scanner types them ("A1" Enter, "B2" Enter) give two barcodes rows of the
# application's own origin, in that order.
# Usage: keys_in_program.sh <quillon> <demo.py>
set -u
program=$1
demo=$2
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME
data="$home/.local/share/Quillon 6"
mkdir -p "$data"
# A chosen language: a first run would ask for one before the window.
printf '{"language": "en"}\n' > "$data/quillon6_options.json"
"$program" -r "$demo" > "$home/run.log" 2>&1 &
pid=$!

photos() {
  python3 - "$data/quillon6_db.sqlite" <<'PY' 2>/dev/null || echo -1
import sqlite3, sys
print(sqlite3.connect(sys.argv[1], timeout=5).execute("SELECT COUNT(*) FROM photos").fetchone()[0])
PY
}
# Waits for at least $1 photos rows while the program runs, at most $2 seconds
# (bounds for a busy 2-core machine: a passing run ends as soon as they are there).
wait_photos() {
  local end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ]; do
    [ "$(photos)" -ge "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.25
  done
  return 1
}

if ! wait_photos 8 270; then
  echo "the demo's photos did not arrive: $(photos) rows"; tail -30 "$home/run.log"; exit 1
fi
# The rows come before the demo script has seen its photos saved; a key
# typed while the script still runs may find the cameras busy with it.
for _ in $(seq 1080); do
  grep -q "script completed" "$home/run.log" && break
  sleep 0.25
done
# The demo's declaration is one the script panel reads.
if grep -q "failed to load script UI" "$home/run.log"; then
  echo "the demo's declaration was refused:"; grep -B1 -A3 "failed to load script UI" "$home/run.log"; exit 1
fi
sleep 1
before=$(photos)
window=$(xdotool search --sync --onlyvisible --name '^Quillon 6$' | head -1)
# Until the window has the focus the key would go nowhere.
for _ in $(seq 40); do
  xdotool windowactivate --sync "$window" 2>/dev/null
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
  sleep 0.25
done
xdotool key F7
if ! wait_photos $((before + 8)) 180; then
  echo "F7: $(photos) photos rows, expected $((before + 8))"; tail -30 "$home/run.log"; exit 1
fi
sleep 1
after=$(photos)
echo "photos rows: $before before F7, $after after"
[ "$after" -eq $((before + 8)) ] || exit 1

# F8 runs the demo again while the program runs from the first: the cameras
# are ready already and no event says so again. It counts all eight and the
# eight photos it took (it used to wait 30 s and count none of either).
before=$(photos)
xdotool key F8
for _ in $(seq 1440); do
  [ "$(grep -c "script completed" "$home/run.log")" -ge 2 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
detected=$(grep -c "cameras detected: 8" "$home/run.log")
saved=$(grep -c "photos saved: 8" "$home/run.log")
echo "demo runs: $detected counted eight cameras, $saved eight photos; photos rows $before before F8, $(photos) after"
if [ "$detected" -ne 2 ] || [ "$saved" -ne 2 ]; then
  grep -E "cameras detected|photos saved|script completed" "$home/run.log"; exit 1
fi
[ "$(photos)" -eq $((before + 8)) ] || exit 1

typed_codes() {
  python3 - "$data/quillon6_db.sqlite" <<'PY' 2>/dev/null
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1], timeout=5).execute(
    "SELECT info FROM barcodes WHERE origin = 'APP' ORDER BY id").fetchall()
print(",".join(r[0] or "" for r in rows))
PY
}
xdotool key F9
sleep 0.5
for code in A1 B2; do
  xdotool type --delay 30 "$code"
  xdotool key Return
  sleep 0.5
done
codes=""
for _ in $(seq 240); do
  codes=$(typed_codes)
  [ "$codes" = "A1,B2" ] && break
  sleep 0.25
done
echo "typed barcodes: '$codes'"
[ "$codes" = "A1,B2" ]
