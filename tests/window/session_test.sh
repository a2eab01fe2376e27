#!/usr/bin/env bash
# Types a whole session (session_script.h tells the file's steps) at the
# real editor in its window on a virtual X display, and checks it against
# the same session replayed in the in-memory host: at each `frame` step the
# window's picture, scaled back to the frame, equals the replay's frame; at
# each `saved` step the file in the editor's working folder has the
# replay's bytes; at the end the editor has ended with exit status 0.
#
# Usage: session_test.sh EDITOR REPLAY PICTURE-CHECK SESSION
# The editor runs in a fresh, empty working folder; the session's library
# lies in another. A picture that never matches is left beside the test,
# scaled back, as session-NAME-lineN.png.
set -u

replay=$2
picture_check=$3
session=$4
here=$(dirname "${BASH_SOURCE[0]}")
# The helpers, the display and the scratch folder $work of the other window
# tests; the session's name is the scenario in their messages.
. "$here/window_test.sh" "$1" none "$(basename "$session" .keys)"

library=$work/library/
expected=$work/expected
mkdir -p "$work/folder" "$expected"
"$replay" "$session" "$library" "$expected" || fail "the in-memory replay of $session failed"

# Whether the window shows either picture of the frame step on line $1.
shows_frame() {
  xwd -silent -id "$window" >"$work/window.xwd" &&
    "$picture_check" "$work/window.xwd" "$expected/line$1-1.png" "$expected/line$1-2.png" \
      2>"$work/picture.log"
}

check_frame() {
  local line=$1
  wait_for 10 shows_frame "$line" && return
  local kept=$PWD/session-$scenario-line$line.png
  "$picture_check" "$work/window.xwd" "$expected/line$line-1.png" --scaled "$kept" 2>/dev/null
  fail "line $line: the window does not show the in-memory frame (kept as $kept):
$(cat "$work/picture.log")"
}

check_saved() {
  local line=$1 name=$2
  wait_for 10 cmp -s "$work/folder/$name" "$expected/line$line.bytes" && return
  fail "line $line: $name is not as saved in memory: $(cmp "$work/folder/$name" "$expected/line$line.bytes" 2>&1)"
}

start_display 1280x1024
start_editor
check_size 1280x700

line_number=0
while IFS= read -r -u 4 line || [ -n "$line" ]; do
  line_number=$((line_number + 1))
  case $line in '' | '#'*) continue ;; esac
  verb=${line%% *}
  rest=
  [ "$verb" = "$line" ] || rest=${line#* }
  editor_running || fail "line $line_number: the editor has ended"
  case $verb in
    type) xdotool type -- "${rest//\$LIBRARY/$library}" ;;
    key) read -ra names <<<"$rest" && key "${names[@]}" ;;
    frame) check_frame "$line_number" ;;
    saved) check_saved "$line_number" "${rest%% *}" ;;
    absent) [ ! -e "$work/folder/$rest" ] || fail "line $line_number: $rest exists" ;;
    *) fail "line $line_number: no step $verb" ;;
  esac
done 4<"$session"

expect_exit_status_0
echo "PASS ($scenario)"
