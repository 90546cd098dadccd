#!/usr/bin/env bash
# The screenshot mode never writes its test data into a database it finds:
# started in a folder that holds one, "quillon -s OUT" says so and exits 1,
# and the database's dump is the same before and after.
# Usage: quillon_screenshot_refusal.sh <path to quillon>
set -u
exe=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME=$root/home XDG_DATA_HOME=$root/home/data TMPDIR=$root
unset XDG_RUNTIME_DIR DISPLAY WAYLAND_DISPLAY
mkdir -p "$root/home" "$root/work"
cd "$root/work"
sqlite3 quillon6_db.sqlite "CREATE TABLE cameras(id INTEGER PRIMARY KEY, uuid TEXT);
                             INSERT INTO cameras VALUES (7, 'operator-camera');"
before=$(sqlite3 quillon6_db.sqlite .dump)
"$exe" -s "$root/shots" >"$root/out.txt" 2>&1
rc=$?
fail=0
[ $rc -eq 1 ] || { echo "FAIL: exit code $rc"; fail=1; }
grep -qF "Screenshot mode needs a folder without a database; found $root/work/quillon6_db.sqlite" "$root/out.txt" ||
  { echo "FAIL: no message"; cat "$root/out.txt"; fail=1; }
after=$(sqlite3 quillon6_db.sqlite .dump)
[ "$before" = "$after" ] || { echo "FAIL: the database changed"; echo "$after"; fail=1; }
[ ! -e "$root/shots" ] || { echo "FAIL: the output folder was made"; fail=1; }
exit $fail
