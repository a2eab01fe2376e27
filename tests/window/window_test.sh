#!/usr/bin/env bash
# Runs the real editor in its window on a virtual X display (Xvfb, no window
# manager), types at it with xdotool and checks how it ends.
#
# Usage: window_test.sh EDITOR CLOSE-REQUEST SCENARIO
#   stop    Enter at the directory prompt, then Ctrl-C, the stop report and
#           one more key; the window is 1280 x 700.
#   break   Ctrl-C at the directory prompt ("*Break*"), then one more key.
#   save    F1, then Alt-S and a file name: the font file gets exactly that
#           name (the "s" of Alt-S is not typed in front of it).
#   expose  the window is unmapped and mapped again, which loses its
#           pixels on a server without backing store: they are drawn again.
#   close   the window is closed while the editor waits for a key.
#   small   on a 1024 x 600 desktop the window is 640 x 350; then closed.
#   nodisplay  with no display at all the editor says so and ends with
#           status 1 at once, instead of waiting in a window nobody sees.
#   continue  the editor started with a saved font saves it again, byte
#           for byte.
#   unsaved_close, unsaved_TERM, unsaved_INT, unsaved_HUP  an assignment,
#           then the window closed or the signal sent: the assignment is
#           kept in a map in the working folder, and the editor says so.
# Each of the others must end with exit status 0. Every wait is on what the window shows
# or on the process, bounded by a timeout.
set -u

editor=$1
close_request=$2
scenario=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/morvetha-window-XXXXXX")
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
  echo "FAIL ($scenario): $*" >&2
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

start_display() {
  local geometry=$1
  Xvfb -displayfd 3 -screen 0 "${geometry}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# Two symbols, "first second count" records in CR LF lines and their pairs
# as little-endian 16-bit words; symbol 1 has a pen-up marker (-64, 0).
write_library() {
  mkdir -p "$work/folder"
  printf '1 0 3\r\n2 0 2\r\n' >"$work/folder/HERSHEY.001"
  printf '\373\377\366\377\005\000\012\000\300\377\000\000\366\377\000\000\012\000\000\000' \
    >"$work/folder/HERSHEY.002"
}

# The editor's arguments follow.
start_editor() {
  (cd "$work/folder" && exec "$editor" "$@") </dev/null >"$work/editor.log" 2>&1 &
  editor_pid=$!
  window=$(timeout 15 xdotool search --sync --name '^MORVETHA$' | head -n 1)
  [ -n "$window" ] || fail "no window titled MORVETHA appeared"
  # Keys go in as from the keyboard (XTEST), to the focused window.
  timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}

editor_running() { kill -0 "$editor_pid" 2>/dev/null; }

# The editor's status once it has ended by itself within 10 s.
expect_exit_status_0() {
  wait_for 10 eval '! editor_running' || fail "the editor did not end"
  wait "$editor_pid"
  local status=$?
  editor_pid=
  [ "$status" -eq 0 ] || fail "exit status $status, not 0"
}

key() { xdotool key "$@"; }

picture() { xwd -silent -id "$window" | md5sum; }

# How many bytes of the window's pixels (the end of the dump, 32 bits
# each) are not 0: 0 for a black window.
lit_bytes() {
  local pixel_bytes
  pixel_bytes=$(xdotool getwindowgeometry "$window" | awk -F '[ x]+' '/Geometry:/ { print $3 * $4 * 4 }')
  xwd -silent -id "$window" | tail -c "$pixel_bytes" | tr -d '\000' | wc -c
}

drawn() { [ "$(lit_bytes)" -gt 0 ]; }

wait_drawn() { wait_for 10 drawn || fail "the window stayed black"; }

changed_from() { [ "$(picture)" != "$1" ]; }

wait_change() {
  local before=$1 what=$2
  wait_for 10 changed_from "$before" || fail "the window did not change: $what"
}

# The picture stays the same for a whole second: the marker no longer
# blinks, so the editor is in one of its reports.
steady() {
  local first
  first=$(picture)
  sleep 1
  [ "$(picture)" = "$first" ]
}

wait_steady() { wait_for 10 steady || fail "the window keeps changing: $1"; }

check_size() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "$1" ] || fail "window of $geometry, not $1"
}

enter_directory() {
  wait_drawn
  local intro
  intro=$(picture)
  key Return
  wait_change "$intro" "no editor screen after the directory"
}

stop_and_return() {
  key ctrl+c
  wait_steady "after Ctrl-C"
  key x
  expect_exit_status_0
}

# Sourced by the other window tests for the helpers above (and the display,
# the scratch folder and its removal); they run scenarios of their own.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

write_library
case $scenario in
  stop)
    start_display 1280x1024
    start_editor
    check_size 1280x700
    enter_directory
    stop_and_return
    ;;
  break)
    start_display 1280x1024
    start_editor
    wait_drawn
    intro=$(picture)
    key ctrl+c
    wait_change "$intro" "no report after Ctrl-C at the prompt"
    wait_steady "after Ctrl-C at the prompt"
    editor_running || fail "the editor ended without awaiting a key"
    key x
    expect_exit_status_0
    ;;
  save)
    start_display 1280x1024
    start_editor
    enter_directory
    key F1 alt+s
    xdotool type out.fnt
    key Return
    wait_for 10 eval '[ "$(ls "$work/folder" | wc -l)" -gt 2 ]' || fail "no font file written"
    names=$(cd "$work/folder" && ls)
    [ "$names" = "$(printf 'HERSHEY.001\nHERSHEY.002\nout.fnt')" ] || fail "files after the save: $names"
    # Code 33 got symbol 1: more than the 11 bytes of a font with no symbol.
    [ "$(stat -c %s "$work/folder/out.fnt")" -gt 11 ] || fail "F1 assigned nothing"
    stop_and_return
    ;;
  expose)
    start_display 1280x1024
    start_editor
    enter_directory
    lit=$(lit_bytes)
    xdotool windowunmap --sync "$window"
    xdotool windowmap --sync "$window"
    # All of it again, give or take the blinking marker.
    wait_for 10 eval '[ "$(lit_bytes)" -ge $((lit * 9 / 10)) ]' ||
      fail "not drawn again after the window was mapped: $(lit_bytes) of $lit bytes lit"
    stop_and_return
    ;;
  close)
    start_display 1280x1024
    start_editor
    enter_directory
    "$close_request" "$window" || fail "could not ask the window to close"
    expect_exit_status_0
    ;;
  small)
    start_display 1024x600
    start_editor
    check_size 640x350
    wait_drawn
    "$close_request" "$window" || fail "could not ask the window to close"
    expect_exit_status_0
    ;;
  continue)
    # Code 33 with symbol 1's three pairs, 34 with symbol 2's two, and the
    # word after them: the file the first save of a run writes.
    { printf '\375\000\040\000\000\034\000\002\000\003\000\002\000'
      cat "$work/folder/HERSHEY.002"
      printf '\000\000'; } >"$work/folder/in.fnt"
    start_display 1280x1024
    start_editor in.fnt
    enter_directory
    key alt+s
    xdotool type out.fnt
    key Return
    wait_for 10 test -e "$work/folder/out.fnt" || fail "no font file written"
    cmp "$work/folder/in.fnt" "$work/folder/out.fnt" || fail "the font saved again differs from the one it continued"
    stop_and_return
    ! ls "$work/folder" | grep -q unsaved || fail "Ctrl-C left a map of unsaved work"
    ;;
  unsaved_*)
    ending=${scenario#unsaved_}
    start_display 1280x1024
    start_editor
    enter_directory
    key F1
    sleep 0.5
    if [ "$ending" = close ]; then
      "$close_request" "$window" || fail "could not ask the window to close"
    else
      kill -s "$ending" "$editor_pid"
    fi
    expect_exit_status_0
    maps=$(cd "$work/folder" && ls morvetha-unsaved-*.map 2>/dev/null)
    [ "$(wc -w <<<"$maps")" -eq 1 ] || fail "not one map of unsaved work but: $maps"
    grep -qx ' 33     1' "$work/folder/$maps" || fail "the map does not hold code 33's symbol: $(cat "$work/folder/$maps")"
    grep -q "kept in $maps" "$work/editor.log" || fail "the editor did not say where the work is kept"
    ;;
  nodisplay)
    (cd "$work/folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$editor") \
      </dev/null >"$work/editor.log" 2>&1
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    grep -q '^MORVETHA: Cannot open the window' "$work/editor.log" || fail "no message about the window"
    ;;
  *)
    fail "no scenario $scenario"
    ;;
esac
echo "PASS ($scenario)"
