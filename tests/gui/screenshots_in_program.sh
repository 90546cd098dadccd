#!/usr/bin/env bash
# scripts/screenshots.sh end to end on Xvfb: the program writes the 29 pictures
# of its capture list, logs each "saved" line once its file is there, ends with
# "done, 29 screenshots saved" and quits by itself with 0. Every picture is the
# grabbed window (opaque) inside a 56-pixel margin that is transparent at the
# corners: 112 pixels wider and higher than the window. Each shows what it is
# about, whole: its frame's bottom edge drawn (no part of the window off the
# screen), no photo still a checkerboard while its texture loads, and on the
# dashboard no tile outlined as under the pointer. It runs in a data folder of
# the user's own (options, workspaces and script parameters, no database):
# those three files are byte for byte what they were before the run.
# Usage: screenshots_in_program.sh <path to quillon> <source folder>
set -u
exe=$1
src=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
out=$root/shots
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

# The user's own settings, each of those the run sets for its pictures (the
# numbering, the session, the network mode, the filmstrip's columns, the
# loupes' zoom and centre, the live views' statistics) at another value.
data=$root/data
mkdir -p "$data"
cat >"$data/quillon6_options.json" <<'JSON'
{
    "checkForUpdates": false,
    "sessionName": "morning",
    "sessionNum": 3,
    "sequenceNum": 17,
    "batchNum": 5,
    "networkMode": "P2P",
    "showMismatchWarning": true,
    "dashboard": { "highlightWarnings": true },
    "filmstrip": { "gridColumns": 6 },
    "loupe": [ { "centerX": 0.25, "centerY": 0.75, "zoom": 150 }, { "centerX": 0.3, "centerY": 0.2, "zoom": 200 } ],
    "liveview": [ { "showStatistics": false }, { "showStatistics": false }, { "showStatistics": false },
                  { "showStatistics": false } ]
}
JSON
printf '[user]\nnote=kept\n' >"$data/quillon6_uistate.ini"
printf '{ "scriptparameters": [ { "key": "run.py|count", "value": "3", "is_enabled": true } ] }\n' \
  >"$data/quillon6_scriptparameters.json"
kept="quillon6_options.json quillon6_uistate.ini quillon6_scriptparameters.json"
before=$(cd "$data" && md5sum $kept)

QUILLON_DATA=$data QUILLON=$exe bash "$src/scripts/screenshots.sh" "$out" 2>&1 | tee "$root/out.txt" |
  while IFS= read -r line; do
    case "$line" in
      *"screenshot generator: saved '"*)
        file=${line#*saved \'}
        file=${file%%\'*}
        [ -f "$file" ] || echo "$file" >>"$root/early"
        ;;
    esac
  done
rc=${PIPESTATUS[0]}
check "the run ends by itself with 0 (was $rc)" '[ $rc -eq 0 ]'
check "no saved line before its file" '[ ! -e "$root/early" ]'
last=$(grep -o "screenshot generator: .*" "$root/out.txt" | tail -n 1)
check "last line: $last" '[ "$last" = "screenshot generator: done, 29 screenshots saved" ]'

names="defaultlayout dashboard dashboard_filter cameratable_options photomenu cameramenu namepolicy externalapi
barcode_scanning photo_management cameracontrols cameracontrols_storage filmstrip filmstrip_filter preview loupe
phototable phototable_filter phototable_options cameratable photoimport barcode_options scriptcontrols session
backup liveview liveview_options liveview_zoom preview_liveview_zoom"
expected=$(for n in $names; do echo "qn6_linux_$n.png"; done | sort)
written=$(ls "$out" 2>/dev/null | sort)
check "the 29 pictures of the list" '[ "$expected" = "$written" ]'
after=$(cd "$data" && md5sum $kept 2>&1)
check "the user's options, workspaces and script parameters as they were" '[ "$before" = "$after" ]'
check "the run's own database in the folder" '[ -f "$data/quillon6_db.sqlite" ]'

alpha() { convert "$1" -format "%[fx:int(p{$2,$3}.a*255)]" info:; }
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# Pixels of exactly this colour.
pixels() { convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:; }
for file in "$out"/*.png; do
  [ -f "$file" ] || continue
  read -r w h < <(identify -format '%w %h\n' "$file")
  check "$file: alpha channel" '[ "$(identify -format "%A" "$file")" != "Undefined" ]'
  check "$file: transparent corners" \
    '[ "$(alpha "$file" 0 0)$(alpha "$file" $((w-1)) 0)$(alpha "$file" 0 $((h-1)))$(alpha "$file" $((w-1)) $((h-1)))" = "0000" ]'
  # The window fills exactly the inside of the margin.
  check "$file: window corners opaque" \
    '[ "$(alpha "$file" 56 56)$(alpha "$file" $((w-57)) $((h-57)))" = "255255" ]'
  check "$file: margin left and right of the window" \
    '[ "$(alpha "$file" 55 56)" -lt 255 ] && [ "$(alpha "$file" $((w-56)) 56)" -lt 255 ]'
  check "$file: bottom edge of the frame on the screen" \
    '[ "$(pixel "$file" 56 $((h-57)))" != "srgba(0,0,0,1)" ] && [ "$(pixel "$file" $((w/2)) $((h-57)))" != "srgba(0,0,0,1)" ]'
  # The dark squares of the checkerboard a photo is drawn as until its texture
  # comes are 20 x 20 pixels of grey 76.
  check "$file: no photo still loading" '[ "$(pixels "$file" "#4C4C4C")" -lt 400 ]'
  check "$file: saved line with its size" 'grep -qF "qn6_linux_${file##*qn6_linux_}'"'"' (${w}x${h})" "$root/out.txt"'
done
# The dashboard outlines the tile under the pointer in light blue.
for name in dashboard dashboard_filter; do
  file=$out/qn6_linux_$name.png
  [ -f "$file" ] && check "$file: no tile under the pointer" '[ "$(pixels "$file" "#B5B5FF")" -eq 0 ]'
done
if [ $fail -ne 0 ]; then
  tail -n 60 "$root/out.txt"
  for f in $kept; do echo "--- $f"; head -c 4000 "$data/$f"; echo; done
fi
exit $fail
