#!/usr/bin/env bash
# Runs a command under the openbox window manager on the X display that
# scripts/with_xvfb.sh made, so windows are placed, framed, maximised and made
# full screen as on a desktop. The manager's own messages go into the test's
# output. Usage: with_openbox.sh <command> [args...]
set -u
wm=
start_manager() {
  openbox > >(sed -u 's/^/openbox: /') 2>&1 &
  wm=$!
}
# The manager is ready once it has announced what it supports (activating a
# window needs it). On a loaded machine that can take long: the command waits
# for it as long as the manager runs, since windows shown before it manages
# them are placed and framed otherwise. The test's own time-out bounds this.
manager_ready() {
  until xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW"; do
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
}
start_manager
if ! manager_ready; then
  wait "$wm" 2>/dev/null
  echo "openbox ended (status $?) before it managed the display: starting it once more"
  start_manager
  if ! manager_ready; then
    wait "$wm" 2>/dev/null
    echo "openbox ended (status $?) before it managed the display"
    exit 1
  fi
fi
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
