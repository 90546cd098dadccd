#!/usr/bin/env bash
# Runs a command under the openbox window manager on the X display that
# xvfb-run made, so windows are placed, framed, maximised and made full screen
# as on a desktop. Usage: with_openbox.sh <command> [args...]
set -u
openbox >/dev/null 2>&1 &
wm=$!
# The manager is ready once it owns the screen's selection.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
