#!/usr/bin/env bash
# Runs a command under the openbox window manager on the X display that
# xvfb-run made, so windows are placed, framed, maximised and made full screen
# as on a desktop. Usage: with_openbox.sh <command> [args...]
set -u
openbox >/dev/null 2>&1 &
wm=$!
# The manager is ready once it has announced what it supports (activating a
# window needs it). On a loaded machine that can take long: the command waits
# for it as long as the manager runs, since windows shown before it manages
# them are placed and framed otherwise. The test's own time-out bounds this.
until xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW"; do
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox ended before it managed the display"
    exit 1
  fi
  sleep 0.1
done
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
