#!/usr/bin/env bash
# The first tick of the real program on an X server (run under xvfb-run and
# with_openbox.sh), in a network namespace of its own so nothing leaves the
# machine. With automatic barcode scanning and its warning on, the warning
# comes first; ticking its box turns the warning off. Then the notice the
# previous run kept in the data folder is due and shown, once; closing it
# (Escape: neither dismissed nor a reminder) records it in the options file.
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
printf '{"language": "en", "autoScanBarcode": true, "showAutoScanBarcodeWarning": true}\n' > "$options"
printf '{"id": "studio-7", "title": "Studio notice", "message": "The studio closes early on Friday.",
  "start": "2020-01-01", "end": "2099-12-31"}\n' > "$data/quillon6_notice.json"

start() {
  unshare -rn sh -c 'ip link set lo up && exec "$0"' "$program" >> "$home/run.log" 2>&1 &
  pid=$!
}
stop() {
  kill -TERM "$pid"
  timeout 30 tail --pid="$pid" -f /dev/null
  pid=
}
# Waits up to 60 seconds for a visible window of exactly this title.
window() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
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

start
warning=$(window Warning)
[ -n "$warning" ] || fail "no auto-scan warning at the first tick"
activate "$warning" || fail "the warning never took the keyboard"
xdotool key space   # the box "Do not show this warning again" has the focus
xdotool key Return  # Close
notice=$(window "Studio notice")
[ -n "$notice" ] || fail "the kept notice was not shown after the warning"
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
