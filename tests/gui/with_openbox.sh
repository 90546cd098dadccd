#!/usr/bin/env bash
# Runs a command under the openbox window manager on the X display that
# xvfb-run made, so windows are placed, framed, maximised and made full screen
# as on a desktop. Usage: with_openbox.sh <command> [args...]
set -u
openbox >/dev/null 2>&1 &
wm=$!
# The manager is ready once it has announced what it supports (activating a
# window needs it); on a loaded machine that can take several seconds.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q "_NET_ACTIVE_WINDOW" && break
  sleep 0.1
done
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
