#!/usr/bin/env bash
# The real editor ends at once when asked from outside, whatever it is
# doing, and keeps no backlog of keys: on a virtual X display (Xvfb, no
# window manager), typed at with xdotool.
#
# Usage: ending_test.sh EDITOR CLOSE-REQUEST SCENARIO
#   loading-close, loading-TERM, loading-INT, loading-HUP
#           while the editor reads an index of 2 GB of NULs (seconds of
#           reading), the window's close or the signal ends it within a
#           second, with exit status 0.
#   refused-device, refused-pipe
#           an index that is /dev/zero or a pipe is refused at once with
#           the fatal report: the editor then sleeps in the report's key
#           wait, and SIGTERM ends it within a second, with status 0.
#   flood   40,000 keys typed as fast as the display takes them: the
#           editor's memory stays flat and, once the keys stop, the
#           window's close ends it within a second.
set -u

here=$(dirname "${BASH_SOURCE[0]}")
scenario=$3
. "$here/window_test.sh" "$1" "$2" "$scenario"

# Ms since the epoch.
now_ms() { date +%s%3N; }

# Waits for the editor's end after the request at `asked_ms`; fails unless
# it came within a second with status 0.
expect_quick_end() {
  local asked_ms=$1
  wait_for 10 eval '! editor_running' || fail "the editor did not end"
  local took_ms=$(($(now_ms) - asked_ms))
  wait "$editor_pid"
  local status=$?
  editor_pid=
  [ "$status" -eq 0 ] || fail "exit status $status, not 0"
  [ "$took_ms" -le 1000 ] || fail "the end took $took_ms ms"
}

# The read position of the editor's index file, or nothing when it is not
# open.
index_position() {
  local fd
  for fd in /proc/"$editor_pid"/fd/*; do
    if [ "$(readlink "$fd")" = "$work/folder/HERSHEY.001" ]; then
      awk '/^pos:/ { print $2 }' /proc/"$editor_pid"/fdinfo/"${fd##*/}"
      return
    fi
  done
}

reading_index() { [ "$(index_position)" -gt 0 ] 2>/dev/null; }

# Processor ticks (1/100 s) the editor has used.
processor_ticks() { awk '{ print $14 + $15 }' /proc/"$editor_pid"/stat; }

resident_kb() { awk '/^VmRSS:/ { print $2 }' /proc/"$editor_pid"/status; }

end_from_outside() {
  case $1 in
    close) "$close_request" "$window" || fail "could not ask the window to close" ;;
    *) kill -s "$1" "$editor_pid" ;;
  esac
}

mkdir -p "$work/folder"
start_display 1280x1024
case $scenario in
  loading-*)
    way=${scenario#loading-}
    : >"$work/folder/HERSHEY.001"
    truncate -s 2G "$work/folder/HERSHEY.001"
    start_editor
    wait_drawn
    key Return
    wait_for 10 reading_index || fail "the editor did not start reading the index"
    sleep 0.3
    reading_index || fail "the index was read before the end was asked for"
    asked_ms=$(now_ms)
    end_from_outside "$way"
    expect_quick_end "$asked_ms"
    ;;
  refused-*)
    if [ "$scenario" = refused-device ]; then
      ln -s /dev/zero "$work/folder/HERSHEY.001"
    else
      mkfifo "$work/folder/HERSHEY.001"
    fi
    start_editor
    enter_directory
    wait_steady "after the refused index"
    editor_running || fail "the editor ended without awaiting a key"
    before=$(processor_ticks)
    sleep 1
    [ $(($(processor_ticks) - before)) -le 10 ] || fail "the editor is busy after the refused index"
    asked_ms=$(now_ms)
    end_from_outside TERM
    expect_quick_end "$asked_ms"
    ;;
  flood)
    write_library
    start_editor
    enter_directory
    # A few keys first, so that the first key's comforts are not counted.
    xdotool key --delay 0 --repeat 500 Next
    sleep 1
    before_kb=$(resident_kb)
    xdotool key --delay 0 --repeat 40000 Next
    after_kb=$(resident_kb)
    echo "resident memory: $before_kb kB before the flood, $after_kb kB after it"
    [ $((after_kb - before_kb)) -le 1024 ] || fail "memory grew from $before_kb to $after_kb kB"
    asked_ms=$(now_ms)
    end_from_outside close
    expect_quick_end "$asked_ms"
    ;;
  *)
    fail "no scenario $scenario"
    ;;
esac
echo "PASS ($scenario)"
