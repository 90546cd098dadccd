#!/usr/bin/env bash
# The start-up dialogs of the real program on an X server (run under with_xvfb.sh
# and with_openbox.sh), in a network namespace of its own so nothing leaves
# the machine. Each is modal for the operator but never stops the program:
# with the first-run language prompt up, and again with the first tick's
# auto-scan warning up, the external API answers and SIGTERM ends the run as
# a normal stop (exit 0, options saved) without an answer being recorded; so
# does the API's Shutdown under the prompt.
# Then the answered run: with automatic barcode scanning and its warning on,
# the warning comes first; ticking its box turns the warning off. Then the
# notice the previous run kept in the data folder is due and shown, once,
# inside the screen although its message is 10,000 characters long; closing
# it (Escape: neither dismissed nor a reminder) records it in the options file.
# Usage: first_tick_in_program.sh <quillon>
set -u
program=$1
home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME
data="$home/.local/share/Quillon 6"
options="$data/quillon6_options.json"
mkdir -p "$data"
if ! unshare -rn true 2>/dev/null; then
  echo "this machine gives no network namespace to a user: skipped"
  exit 77
fi
api="tcp://127.0.0.1:45454"
api_options='"enableAPI": true, "apiServerEndpoint": "'$api'", "apiPublisherEndpoint": "tcp://127.0.0.1:45453"'
message=$(/usr/bin/python3 -c 'print(("The studio closes early on Friday. " * 300)[:10000])')
printf '{"id": "studio-7", "title": "Studio notice", "message": "%s",
  "start": "2020-01-01", "end": "2099-12-31"}\n' "$message" > "$data/quillon6_notice.json"

start() {
  : > "$home/run.log"
  unshare -rn sh -c 'ip link set lo up && exec "$0"' "$program" >> "$home/run.log" 2>&1 &
  pid=$!
}
stop() {
  kill -TERM "$pid"
  timeout 30 tail --pid="$pid" -f /dev/null
  pid=
}
# SIGTERM with a dialog up: the run ends by itself as any stop does. Waits up
# to 60 seconds (a hang guard: the fault was a run that never ended).
stop_as_normal() {
  local started=$SECONDS rc
  kill -TERM "$pid"
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "$1: SIGTERM did not end the run"
  fi
  wait "$pid"; rc=$?
  pid=
  echo "$1: ended $((SECONDS - started)) s after SIGTERM with $rc"
  [ "$rc" -eq 0 ] || fail "$1: the run ended with $rc, not as a normal stop"
  grep -qF "exit due to signal interrupt" "$home/run.log" || fail "$1: the stop was not the signal's"
  grep -qF "options saved to: $options" "$home/run.log" || fail "$1: the options were not saved"
}
# A bound for the waits on the running program, far above what a loaded
# machine needs: each wait ends on what it waits for, or when the program ends.
patience=300
# Waits for a line of the run's log while the program runs.
logged() {
  local end=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$end" ]; do
    grep -qF "$1" "$home/run.log" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -qF "$1" "$home/run.log"
}
# One request over the external API (SetConfig, or the one named) from inside
# the program's network namespace, answered within 30 seconds (a hang guard).
api_answers() {
  local enter
  for enter in "-n" "-U -n --preserve-credentials"; do
    # shellcheck disable=SC2086
    nsenter -t "$pid" $enter true 2>/dev/null || continue
    # shellcheck disable=SC2086
    nsenter -t "$pid" $enter /usr/bin/python3 - "$api" "${1:-SetConfig}" <<'PY'
import json, sys, zmq
s = zmq.Context().socket(zmq.REQ)
s.setsockopt(zmq.LINGER, 0)
s.connect(sys.argv[1])
s.send_string(json.dumps({"msg_type": "Request", "msg_id": sys.argv[2], "msg_seq_num": 5, "msg_user_id": 6,
                          "ConfigKey": "ob.resource_cache", "ConfigValue": "5"}))
if not s.poll(30000):
    print("no API reply within 30 s")
    sys.exit(1)
reply = json.loads(s.recv())
sys.exit(0 if reply.get("msg_result") is True and reply.get("msg_seq_num") == 5 else 1)
PY
    return $?
  done
  echo "cannot enter the program's network namespace"
  return 1
}
# Waits for a visible window of exactly this title while the program runs. A
# search can end early when a window it walks goes away (other windows come
# and go while the program starts): search again until the program ends.
window() {
  local end=$((SECONDS + patience)) found=""
  while [ -z "$found" ] && [ "$SECONDS" -lt "$end" ]; do
    found=$(timeout 10 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  echo "$found"
}
# Gives the window the keyboard: until it is the active one, keys go nowhere
# (a loaded machine can take a while to hand it over).
activate() {
  for _ in $(seq 80); do
    timeout 5 xdotool windowactivate "$1" 2>/dev/null
    sleep 0.25
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    timeout 5 xdotool windowfocus "$1" 2>/dev/null
  done
  return 1
}
fail() {
  echo "$1"
  tail -30 "$home/run.log"
  exit 1
}
# The options file's values of these keys, as JSON, one "key=value" a line.
read_options() {
  /usr/bin/python3 - "$options" "$@" <<'PY'
import json, sys
values = json.load(open(sys.argv[1], encoding="utf-8-sig"))
for key in sys.argv[2:]:
    print(key + "=" + json.dumps(values.get(key)))
PY
}

# The first run asks for the language before anything else is shown.
printf '{%s}\n' "$api_options" > "$options"
start
prompt=$(window "Choose Language")
[ -n "$prompt" ] || fail "no language prompt at the first start"
logged "opened External API req/rep server on:" || fail "language prompt: the API never opened"
api_answers || fail "language prompt: the API did not answer"
stop_as_normal "language prompt"
[ "$(read_options language)" = 'language=""' ] || fail "language prompt: a language was recorded unasked"
# The API's Shutdown with the prompt up ends the run as a normal stop too.
start
prompt=$(window "Choose Language")
[ -n "$prompt" ] || fail "no language prompt at the second start"
logged "opened External API req/rep server on:" || fail "language prompt: the API never opened"
api_answers Shutdown || fail "language prompt: Shutdown was not answered"
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "language prompt: Shutdown did not end the run"
wait "$pid"; rc=$?
pid=
[ "$rc" -eq 0 ] || fail "language prompt: Shutdown ended the run with $rc"
grep -qF "options saved to: $options" "$home/run.log" || fail "language prompt: Shutdown saved no options"

# The first tick's warning up: the run goes on under it.
printf '{"language": "en", "autoScanBarcode": true, "showAutoScanBarcodeWarning": true, %s}\n' \
  "$api_options" > "$options"
start
warning=$(window Warning)
[ -n "$warning" ] || fail "no auto-scan warning at the first tick"
logged "opened External API req/rep server on:" || fail "auto-scan warning: the API never opened"
api_answers || fail "auto-scan warning: the API did not answer"
xdotool search --onlyvisible --name '^Warning$' >/dev/null 2>&1 || fail "the warning went away by itself"
stop_as_normal "auto-scan warning"
[ "$(read_options showAutoScanBarcodeWarning noticeID)" = 'showAutoScanBarcodeWarning=true
noticeID=""' ] || fail "auto-scan warning: an answer was recorded although none was given"

start
warning=$(window Warning)
[ -n "$warning" ] || fail "no auto-scan warning at the first tick"
activate "$warning" || fail "the warning never took the keyboard"
xdotool key space   # the box "Do not show this warning again" has the focus
xdotool key Return  # Close
notice=$(window "Studio notice")
[ -n "$notice" ] || fail "the kept notice was not shown after the warning"
# 10,000 characters of message wrap and scroll inside the screen (1600x1000):
# the whole dialog, and with it its buttons, is on it.
eval "$(xdotool getwindowgeometry --shell "$notice")"
echo "notice at ${X},${Y} size ${WIDTH}x${HEIGHT}"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1600 ] && [ $((Y + HEIGHT)) -le 1000 ] ||
  fail "the notice does not fit on the screen"
[ -n "${OB_SHOT:-}" ] && import -window root "$OB_SHOT"
activate "$notice" || fail "the notice never took the keyboard"
xdotool key Escape
sleep 3
if xdotool search --onlyvisible --name '^Studio notice$' >/dev/null 2>&1; then
  fail "the notice came twice in one run"
fi
# The answers were applied at once; the options are saved as the program ends.
stop
answers=$(read_options showAutoScanBarcodeWarning autoScanBarcode noticeID noticeShownDate noticeDismissed)
echo "$answers"
expected='showAutoScanBarcodeWarning=false
autoScanBarcode=true
noticeID="studio-7"
noticeShownDate=""
noticeDismissed=false'
# The ticked box turns the warning off and leaves scanning on; the notice is
# recorded as shown, neither dismissed nor to be reminded of.
[ "$answers" = "$expected" ] || fail "the options file does not hold the answers given"
