#!/usr/bin/env bash
# The headless product end to end: `quillon --cli -r demo.py` in an empty HOME.
# The script, through apphooks alone, points eight simulated cameras at sample
# photos, detects them, shoots once on all and waits for the PhotoUpdated
# events; the photos must land in the download folder and the database, the
# output hold nothing but log lines, and SIGTERM must end the run with every
# worker joined and no leaked block. A second run reuses the samples, adds
# nothing to the temporary folder, and a Shoot after the script still saves.
# Usage: quillon_headless.sh <path to quillon> <path to demo.py>
set -u
exe=$1
script=$2
root=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$root"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

export HOME=$root XDG_DATA_HOME=$root/data TMPDIR=$root/tmp QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR
mkdir -p "$TMPDIR"
data="$root/data/Quillon 6"
out="$root/out.txt"

wait_for_line() {  # file, text: up to 60 s (a hang guard, not a time limit)
  for _ in $(seq 600); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

"$exe" --cli -r "$script" >"$out" 2>&1 &
pid=$!
check "script started from the command line" 'wait_for_line "$out" "running script from command line: $script"'
check "eight cameras detected" 'wait_for_line "$out" "cameras detected: 8"'
check "eight photos saved" 'wait_for_line "$out" "photos saved: 8"'
check "script completed" 'wait_for_line "$out" "script completed"'
samples=$(sed -n 's/.*sample photos in: //p' "$out" | head -1)
check "samples in the demo's own private folder (got $samples)" \
  '[ "$samples" = "$data/demo_samples" ] && [ "$(stat -c %a "$samples")" = 700 ]'
# A first start says nothing a user must wonder about: no line but the log's
# own (Qt's warnings are not), nothing at the Warning or Error level.
check "only log lines in the output" '! grep -v -e "^\[" -e "^ " "$out"'
check "no warning or error logged" '! grep -E "^\[[^]]* (Warning|Error):" "$out"'
temporary=$(ls -A "$TMPDIR")

photos=$(find "$root/Pictures" -type f -name '*.jpg' 2>/dev/null | wc -l)
check "8 photos in the download folder (found $photos)" '[ "$photos" -eq 8 ]'
rows=$(sqlite3 "$data/quillon6_db.sqlite" "SELECT COUNT(*) FROM photos WHERE location = 'Local Disk';" 2>&1)
check "8 saved photos in the database (found $rows)" '[ "$rows" = "8" ]'
cameras=$(sqlite3 "$data/quillon6_db.sqlite" "SELECT COUNT(DISTINCT owner) FROM photos;" 2>&1)
check "one photo per camera (found $cameras cameras)" '[ "$cameras" = "8" ]'

kill -TERM $pid; wait $pid; rc=$?
check "SIGTERM ends the run with 0 (rc $rc)" '[ $rc -eq 0 ]'
for line in "starting python thread" "exit due to signal interrupt" "database closed"; do
  check "log has: $line" 'grep -qF "$line" "$out"'
done
check "no leaked block" 'grep -qE "memory usage: .* 0 leaks" "$out"'
check "no unanswered requests at shutdown" '! grep -q "unanswered" "$out"'
# Lists of hundreds of lines are for Verbose logs: the model list, one object
# info per photo.
check "model list kept for Verbose" '! grep -qF "Canon.Inc Canon EOS 1000D" "$out" && grep -qF "supported camera models: 221" "$out"'
check "object infos kept for Verbose" '! grep -qF "PTP object info" "$out"'
[ $fail -eq 0 ] || tail -60 "$out"

# A second run of the demo reuses its samples and adds nothing to the
# temporary folder; the samples stay after the script, so a Shoot over the API
# once it has ended still saves a photo on every camera.
read -r server publisher < <(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../support/free_ports.py" 2)
/usr/bin/python3 - "$data/quillon6_options.json" "$server" "$publisher" <<'PY'
import json, sys
path, server, publisher = sys.argv[1:]
with open(path, encoding="utf-8-sig") as f:
    options = json.load(f)
options.update(apiServerEndpoint="tcp://127.0.0.1:" + server, apiPublisherEndpoint="tcp://127.0.0.1:" + publisher)
with open(path, "w", encoding="utf-8-sig") as f:
    json.dump(options, f)
PY
again="$root/again.txt"
"$exe" --cli --api -r "$script" >"$again" 2>&1 &
pid=$!
check "second run: eight photos saved" 'wait_for_line "$again" "photos saved: 8"'
check "second run: the same samples" 'grep -qF "sample photos in: $samples" "$again"'
check "second run: nothing added to the temporary folder" '[ "$(ls -A "$TMPDIR")" = "$temporary" ]'
shoot=$(/usr/bin/python3 - "tcp://127.0.0.1:$server" <<'PY'
import json, sys, zmq
s = zmq.Context().socket(zmq.REQ)
s.setsockopt(zmq.LINGER, 0)
s.connect(sys.argv[1])
s.send_string(json.dumps({"msg_type": "Request", "msg_id": "Shoot", "CameraSelection": "All"}))
print(json.loads(s.recv_string()).get("msg_result") if s.poll(60000) else "no reply")  # hang guard
PY
)
check "Shoot after the demo answered true (got $shoot)" '[ "$shoot" = True ]'
saved() { sqlite3 "$data/quillon6_db.sqlite" "SELECT COUNT(*) FROM photos WHERE location = 'Local Disk';" 2>/dev/null; }
for _ in $(seq 600); do [ "$(saved)" = 24 ] && break; sleep 0.1; done  # a hang guard, not a time limit
check "Shoot after the demo saved a photo on each camera ($(saved) of 24)" '[ "$(saved)" = 24 ]'
kill -TERM $pid; wait $pid; rc=$?
check "second run: SIGTERM ends it with 0 (rc $rc)" '[ $rc -eq 0 ]'
[ $fail -eq 0 ] || tail -60 "$again"

# A script that does not exist is reported once and the run goes on.
"$exe" --cli -r "$root/missing.py" >"$root/missing.txt" 2>&1 &
pid=$!
check "missing script reported" 'wait_for_line "$root/missing.txt" "script file does not exist: $root/missing.py"'
check "still ticking after it (camera thread started)" 'wait_for_line "$root/missing.txt" "starting camera thread"'
check "still running" 'kill -0 $pid'
kill -TERM $pid; wait $pid; rc=$?
check "ended by SIGTERM with 0 (rc $rc)" '[ $rc -eq 0 ]'
check "reported once" '[ "$(grep -c "script file does not exist" "$root/missing.txt")" -eq 1 ]'
check "no script thread for it" '! grep -q "starting python thread" "$root/missing.txt"'
# Scripts that catch the stop. One that catches it a few times and then ends
# is told again until it does; one that never lets go is left behind after
# the grace period and the program still ends with its usual code.
cat >"$root/catches_three.py" <<'PY'
caught = 0
print("script running")
while caught < 3:
    try:
        while True:
            pass
    except:
        caught += 1
        print("caught", caught)
PY
cat >"$root/never_stops.py" <<'PY'
print("script running")
while True:
    try:
        while True:
            pass
    except:
        pass
PY
for script in catches_three never_stops; do
  log="$root/$script.txt"
  "$exe" --cli -r "$root/$script.py" >"$log" 2>&1 &
  pid=$!
  wait_for_line "$log" "starting camera thread"
  wait_for_line "$log" "script running"
  kill -TERM $pid
  # A hang guard only: the run has to end by itself.
  for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    check "$script: run ended after SIGTERM" 'false'
    kill -KILL $pid
  fi
  wait $pid; rc=$?
  check "$script: ended with 0 (rc $rc)" '[ $rc -eq 0 ]'
  check "$script: options saved" 'grep -qF "options saved to:" "$log"'
done
check "catches_three: told again after it caught the stop" 'grep -qF "caught 2" "$root/catches_three.txt"'
check "catches_three: not left behind" '! grep -qF "did not stop" "$root/catches_three.txt"'
check "never_stops: left behind with a warning" \
  'grep -qF "script did not stop within 5 s: exiting without it" "$root/never_stops.txt"'
exit $fail
