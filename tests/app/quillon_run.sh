#!/usr/bin/env bash
# The program as a user and a service manager see it: exit codes of the
# command line, the single-instance refusal, a headless run that ends on
# SIGTERM with its options saved, the restart handshake and the crash file.
# Usage: quillon_run.sh <path to quillon>
set -u
exe=$1
root=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$root"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

export HOME=$root XDG_DATA_HOME=$root/data QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR
data="$root/data/Quillon 6"
log="$data/quillon6_log.txt"

# Command line: exact texts and exit codes.
out=$("$exe" --help); rc=$?
check "help exits 0" '[ $rc -eq 0 ] && [[ "$out" == "Usage: Quillon6 [options]"* ]]'
out=$("$exe" --version); rc=$?
check "version exits 0" '[ $rc -eq 0 ] && [ "$out" = "Quillon 6 (com.orbelle.quillon6) linux-x64 v6.8" ]'
out=$("$exe" -r); rc=$?
check "-r without value exits 2" '[ $rc -eq 2 ] && [ "$out" = "No value specified for parameter: -r" ]'
out=$("$exe" -x); rc=$?
check "unknown switch exits 2" '[ $rc -eq 2 ] && [ "$out" = "Unknown parameter: -x" ]'
check "nothing logged by a refused command line" '[ ! -e "$log" ]'
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1); rc=$?
check "windowed start without a display exits 1 pointing to --cli" \
  '[ $rc -eq 1 ] && [[ "$out" == *"Quillon6: no display to show the window on; start with --cli to run without one"* ]]'

wait_for_line() {  # file, text: up to 30 s
  for _ in $(seq 300); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# A headless run; a second start is refused while it runs.
"$exe" --cli >"$root/first.txt" 2>&1 &
first=$!
check "first run ticks (camera thread started)" 'wait_for_line "$root/first.txt" "starting camera thread"'
out=$("$exe" --cli); rc=$?
check "second start refused with 1" '[ $rc -eq 1 ] && [ "$out" = "Quillon6 already running" ]'
# A copy started from a session with a runtime folder (the first has none)
# shares the database all the same: refused too. The lock lies beside it.
mkdir -p "$root/runtime"
out=$(XDG_RUNTIME_DIR=$root/runtime timeout -s KILL 30 "$exe" --cli); rc=$?  # a guard: a copy let in would run on
check "second start with a runtime folder refused with 1" '[ $rc -eq 1 ] && [ "$out" = "Quillon6 already running" ]'
check "lock file beside the database" '[ -e "$data/Quillon6.lock" ] && [ -e "$data/quillon6_db.sqlite" ]'
kill -TERM $first; wait $first; rc=$?
check "SIGTERM ends the run with 0" '[ $rc -eq 0 ]'
for line in "identified OS: Linux" "database opened:" "starting camera thread" "exit due to signal interrupt"; do
  check "log has: $line" 'grep -qF "$line" "$root/first.txt"'
done
check "options file written with a byte-order mark" \
  '[ "$(head -c 3 "$data/quillon6_options.json" | od -An -tx1 | tr -d " ")" = "efbbbf" ]'
check "options file holds the numbering the grid was given" \
  'grep -qx "    \"sequenceNum\": 1," "$data/quillon6_options.json"'

# A headless start from a service, cron or ssh has no display at all: it runs
# on a platform that needs none instead of aborting, and ends on SIGTERM as
# any run does.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" --cli >"$root/nodisplay.txt" 2>&1 &
pid=$!
check "headless run without a display ticks" 'wait_for_line "$root/nodisplay.txt" "starting camera thread"'
kill -TERM $pid; wait $pid; rc=$?
check "headless run without a display ends with 0 on SIGTERM (rc $rc)" \
  '[ $rc -eq 0 ] && grep -qF "options saved to:" "$root/nodisplay.txt"'

# Restart handshake: a copy told that a running instance is its restarting
# parent waits for it to end instead of refusing, then runs.
"$exe" --cli >"$root/parent.txt" 2>&1 &
parent=$!
wait_for_line "$root/parent.txt" "starting camera thread"
OB_RESTART_PARENT_PID=$parent "$exe" --cli >"$root/child.txt" 2>&1 &
child=$!
sleep 1
check "restarted copy waits (no refusal, still running)" \
  'kill -0 $child 2>/dev/null && ! grep -q "already running" "$root/child.txt"'
kill -TERM $parent; wait $parent
check "restarted copy runs once its parent is gone" 'wait_for_line "$root/child.txt" "starting camera thread"'

# A crash writes the crash file beside the log; nothing else happens with it.
kill -SEGV $child; wait $child; rc=$?
check "crash ends the process by the signal" '[ $rc -eq 139 ]'
check "crash file beside the log" '[ -s "$data/quillon6_crash.dmp" ]'

# A damaged options file is kept beside as ".bad" before the exit's save
# writes the defaults; options that cannot be saved at all end the run with 1.
printf '{"networkPort": 5,' >"$data/quillon6_options.json"
"$exe" --cli >"$root/damaged.txt" 2>&1 &
pid=$!
wait_for_line "$root/damaged.txt" "starting camera thread"
kill -TERM $pid; wait $pid; rc=$?
check "damaged options: run ends with 0" '[ $rc -eq 0 ]'
check "damaged options kept as .bad" '[ "$(cat "$data/quillon6_options.json.bad")" = "{\"networkPort\": 5," ]'
check "damaged options named in a warning" \
  'grep -qF "damaged options file kept as: $data/quillon6_options.json.bad" "$root/damaged.txt"'
check "options written anew" 'grep -qx "    \"sequenceNum\": 1," "$data/quillon6_options.json"'
rm -f "$data/quillon6_options.json"
mkdir "$data/quillon6_options.json"
"$exe" --cli >"$root/unsaved.txt" 2>&1 &
pid=$!
wait_for_line "$root/unsaved.txt" "starting camera thread"
kill -TERM $pid; wait $pid; rc=$?
check "options not saved at exit: run ends with 1" \
  '[ $rc -eq 1 ] && grep -qF "failed to save options" "$root/unsaved.txt"'
rmdir "$data/quillon6_options.json"

exit $fail
