#!/usr/bin/env bash
# Runs a command on a virtual X server (Xvfb) of its own, then stops the server.
# The server picks a free display number itself and holds it from the moment it
# is chosen (-displayfd), so X servers started beside it at the same moment
# (other tests, other programs) can never take the same display. Only holders
# of this run's own cookie may connect. The exit code is the command's.
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH <command> [args...]
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 WIDTHxHEIGHTxDEPTH <command> [args...]" >&2
  exit 2
fi
screen=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# A cookie for any display number (an entry with an empty number matches them
# all): the number is known only once the server runs, and it reads its cookie
# at start.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$dir/Xauthority
: >"$XAUTHORITY"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" | xauth -q -f "$XAUTHORITY" nmerge - ||
  exit 1

# The server writes its display number to the pipe once it accepts
# connections; an end of the pipe without a number is a server that failed.
mkfifo "$dir/displayfd" || exit 1
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 "$screen" 3>"$dir/displayfd" 2>"$dir/server.log" &
server=$!
display=
read -r display <"$dir/displayfd"
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  echo "Xvfb did not start (screen $screen):" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
export DISPLAY=:$display
"$@"
