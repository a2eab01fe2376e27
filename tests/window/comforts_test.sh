#!/usr/bin/env bash
# The window's own keys and sizes, with the real editor on a virtual X
# display (Xvfb, no window manager), typed at with xdotool.
#
# Usage: comforts_test.sh EDITOR WINDOW-PICTURE
#
# The editor is taken to its stop report, where any key that reached it
# would end it. There PrintScreen writes the frame as a PNG beside an
# earlier picture, without replacing it, and the window shows exactly that
# picture scaled 2 x; F11 and resizing place it as they should (4:3, whole
# scales, a fraction when the window is small), black around it;
# Alt-Enter on and off gives the window back as it was; a second
# PrintScreen writes the same picture under the next name. None of these
# keys reaches the editor: it still awaits its key, ends with status 0 on
# one, and has said nothing.
#
# Without a window manager nothing makes the window full screen, so what
# full screen looks like is left to the unit tests of the placement.
set -u

editor=$1
window_picture=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/morvetha-comforts-XXXXXX")
xvfb_pid=
editor_pid=
window=

cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/editor.log" ]; then
    echo "--- the editor's output:" >&2
    cat "$work/editor.log" >&2
  fi
  exit 1
}

# Polls `$@` every 0.1 s until it succeeds or `seconds` have passed.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

editor_running() { kill -0 "$editor_pid" 2>/dev/null; }

picture() { xwd -silent -id "$window" | md5sum; }

steady() {
  local first
  first=$(picture)
  sleep 1
  [ "$(picture)" = "$first" ]
}

# The window shows picture file $1 filling the area $2 $3 $4 $5 and black
# around it, within 10 s.
expect_shown() {
  local file=$1 what=$6
  wait_for 10 "$window_picture" "$window" "$file" "$2" "$3" "$4" "$5" 2>/dev/null && return
  "$window_picture" "$window" "$file" "$2" "$3" "$4" "$5"
  fail "not the picture at $2,$3 ${4}x$5: $what"
}

resize() {
  xdotool windowsize --sync "$window" "$1" "$2" || fail "could not resize the window to ${1}x$2"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

# Two symbols, as in the other window tests, and an earlier picture.
folder=$work/folder
mkdir -p "$folder"
printf '1 0 3\r\n2 0 2\r\n' >"$folder/HERSHEY.001"
printf '\373\377\366\377\005\000\012\000\300\377\000\000\366\377\000\000\012\000\000\000' >"$folder/HERSHEY.002"
echo "an earlier picture" >"$folder/morvetha-001.png"

(cd "$folder" && exec "$editor") </dev/null >"$work/editor.log" 2>&1 &
editor_pid=$!
window=$(timeout 15 xdotool search --sync --name '^MORVETHA$' | head -n 1)
[ -n "$window" ] || fail "no window titled MORVETHA appeared"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"

wait_for 10 steady || fail "the intro does not settle"
intro=$(picture)
xdotool key Return
wait_for 10 eval '[ "$(picture)" != "$intro" ]' || fail "no editor screen after the directory"
xdotool key ctrl+c
wait_for 10 steady || fail "no steady stop report after Ctrl-C"
editor_running || fail "the editor ended before its last key"

xdotool key Print
shot=$folder/morvetha-002.png
wait_for 10 test -s "$shot" || fail "PrintScreen wrote no morvetha-002.png: $(ls "$folder")"
[ "$(cat "$folder/morvetha-001.png")" = "an earlier picture" ] || fail "the earlier picture was replaced"
file "$shot" | grep -q 'PNG image data, 640 x 350' || fail "not a 640 x 350 PNG: $(file "$shot")"
expect_shown "$shot" 0 0 1280 700 "the opening window at 2 x"

xdotool key F11
expect_shown "$shot" 320 110 640 480 "F11: 4:3 at 1 x"
resize 900 500
expect_shown "$shot" 130 10 640 480 "4:3 in a 900 x 500 window"
xdotool key F11
expect_shown "$shot" 130 75 640 350 "F11 again: 1 x in a 900 x 500 window"
resize 500 300
expect_shown "$shot" 0 13 500 273 "the fraction that fits 500 x 300"
resize 1280 700
expect_shown "$shot" 0 0 1280 700 "back to 1280 x 700"

xdotool key alt+Return
sleep 0.5
xdotool key alt+Return
expect_shown "$shot" 0 0 1280 700 "Alt-Enter twice"

xdotool key Print
wait_for 10 test -s "$folder/morvetha-003.png" || fail "the second PrintScreen wrote no morvetha-003.png"
cmp -s "$shot" "$folder/morvetha-003.png" || fail "the second picture differs from the first"

editor_running || fail "a window key reached the editor: it ended at its stop report"
[ ! -s "$work/editor.log" ] || fail "the editor reported something"
xdotool key x
wait_for 10 eval '! editor_running' || fail "the editor did not end on its last key"
wait "$editor_pid"
status=$?
editor_pid=
[ "$status" -eq 0 ] || fail "exit status $status, not 0"
echo "PASS"
