#!/usr/bin/env bash
# Runs a command with a system tray (trayer) on the X display that with_xvfb.sh
# made, under openbox, so that tray icons are real embedded windows as on a
# desktop. Usage: with_tray.sh <command> [args...]
set -u
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
tray=$!
"$@"
rc=$?
kill "$tray" 2>/dev/null
wait "$tray" 2>/dev/null
exit $rc
