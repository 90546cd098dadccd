#!/usr/bin/env bash
# The windowed program in one temporary home, three runs ended by SIGTERM on
# Qt's offscreen platform: the first writes the UI state file at its close
# (the three window keys and the workspace "Default"); a workspace added to
# the file between runs is read by the second and written back at its close;
# the third, started minimised to the tray, hides its window at the close and
# leaves the file as it was. A fourth run, ended by the external API's
# Shutdown, writes the file as a close of the window does.
# Usage: quillon_windowed.sh <path to quillon>
set -u
exe=$1
root=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$root"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

export HOME=$root XDG_DATA_HOME=$root/data TMPDIR=$root/tmp QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY
data="$root/data/Quillon 6"
ini="$data/quillon6_uistate.ini"
mkdir -p "$TMPDIR" "$data"
# A language is chosen: no first-run prompt waits for an answer.
printf '{\n    "language": "en",\n    "checkForUpdates": false\n}\n' >"$data/quillon6_options.json"

wait_for_line() {  # file, text: up to 60 s (a hang guard, not a time limit)
  for _ in $(seq 600); do grep -qF "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}
# One run with the given switches, ended by SIGTERM once it ticks; its output.
run() {
  local out=$1; shift
  "$exe" "$@" >"$out" 2>&1 &
  local pid=$!
  check "$out: the run ticks" 'wait_for_line "$out" "starting camera thread"'
  kill -TERM $pid
  wait $pid
  check "$out: SIGTERM ends the run with 0" '[ $? -eq 0 ]'
}

run "$root/first.txt"
check "first close saves the state" 'grep -qF "workspace state saved to: $ini" "$root/first.txt"'
for key in Geometry State DockingState; do
  check "key mainWindow/$key written" 'grep -q "^$key=\"\?@ByteArray(." <(sed -n "/^\[mainWindow\]/,/^\[/p" "$ini")'
done
check "workspace Default written" 'grep -qF "1\\Name=Default" "$ini"'

# A second workspace, as a user's save would have left it.
STATE=$(grep -F '1\State=' "$ini" | sed 's/^1\\State=//') awk '
  /^size=1$/ && !done { print "2\\Name=Studio"; print "2\\State=" ENVIRON["STATE"]; print "size=2"; done = 1; next }
  { print }' "$ini" >"$ini.new" && mv "$ini.new" "$ini"
run "$root/second.txt"
check "second close saves again" 'grep -qF "workspace state saved to: $ini" "$root/second.txt"'
check "the added workspace read back and written again" 'grep -qF "\\Name=Studio" "$ini"'
check "size 2" 'grep -q "^size=2$" "$ini"'

before=$(md5sum "$ini")
run "$root/third.txt" -m
check "minimised: the close hides the window" 'grep -qF "hiding main window" "$root/third.txt"'
check "minimised: nothing written" '[ "$(md5sum "$ini")" = "$before" ] && ! grep -qF "workspace state saved" "$root/third.txt"'

# The API's Shutdown: the same close, the state written anew.
rm -f "$ini"
read -r server publisher < <(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../support/free_ports.py" 2)
printf '{\n    "language": "en",\n    "checkForUpdates": false,\n    "enableAPI": true,\n    "apiServerEndpoint": "tcp://127.0.0.1:%s",\n    "apiPublisherEndpoint": "tcp://127.0.0.1:%s"\n}\n' \
  "$server" "$publisher" >"$data/quillon6_options.json"
"$exe" >"$root/fourth.txt" 2>&1 &
pid=$!
check "fourth: the API opens" 'wait_for_line "$root/fourth.txt" "opened External API req/rep server on:"'
check "fourth: the run ticks" 'wait_for_line "$root/fourth.txt" "starting camera thread"'
shutdown_answered=1
/usr/bin/python3 - "tcp://127.0.0.1:$server" <<'PY' || shutdown_answered=0
import json, sys, zmq
s = zmq.Context().socket(zmq.REQ)
s.setsockopt(zmq.LINGER, 0)
s.connect(sys.argv[1])
s.send_string(json.dumps({"msg_type": "Request", "msg_id": "Shutdown"}))
if not s.poll(60000):  # hang guard
    sys.exit("no reply to Shutdown")
print(s.recv_string())
PY
check "fourth: Shutdown answered" '[ $shutdown_answered -eq 1 ]'
[ $shutdown_answered -eq 1 ] || kill -TERM $pid
wait $pid
check "fourth: Shutdown ends the run with 0" '[ $? -eq 0 ]'
check "fourth: Shutdown saves the state" 'grep -qF "workspace state saved to: $ini" "$root/fourth.txt"'
check "fourth: the file written" 'grep -q "^Geometry=\"\?@ByteArray(." <(sed -n "/^\[mainWindow\]/,/^\[/p" "$ini")'

[ $fail -eq 0 ] && echo "quillon_windowed: all checks passed"
exit $fail
