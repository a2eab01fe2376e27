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

window_picture=$2
here=$(dirname "${BASH_SOURCE[0]}")
# The helpers, the display and the scratch folder $work of the other window
# tests.
. "$here/window_test.sh" "$1" none comforts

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

start_display 1280x1024
# Two symbols, as in the other window tests, and an earlier picture.
write_library
folder=$work/folder
echo "an earlier picture" >"$folder/morvetha-001.png"
start_editor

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
expect_exit_status_0
echo "PASS"
