#!/usr/bin/env bash
# The window's figures, measured on a virtual X display (Xvfb, no window
# manager): the time from the editor's start to its first frame (the intro)
# in the window, from Return at the directory prompt to the main screen
# (the library loaded and the first full redraw shown), its resident
# memory, and the processor time it uses over ten seconds of blinking at
# the editor's main screen. The last line gives the figures by name, for
# bench/speed_figures.sh.
#
# Usage: bench/window_figures.sh [EDITOR [LIBRARY-FOLDER]]
#   EDITOR          default: build/morvetha (a Release build)
#   LIBRARY-FOLDER  holds HERSHEY.001 and HERSHEY.002; default: the bundled
#                   library in build/library, else two small made-up symbols
# Needs Xvfb, xdotool and xwd (packages xvfb, xdotool, x11-apps).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
editor=${1:-$root/build/morvetha}
library=${2:-$root/build/library}
starts=5
blink_s=10

[ -x "$editor" ] || { echo "no editor at $editor; build it first" >&2; exit 1; }
editor=$(realpath "$editor")
work=$(mktemp -d "${TMPDIR:-/tmp}/morvetha-figures-XXXXXX")
xvfb_pid=
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "window_figures: $*" >&2; exit 1; }

mkdir "$work/folder"
if [ -s "$library/HERSHEY.001" ] && [ -s "$library/HERSHEY.002" ]; then
  cp "$library/HERSHEY.001" "$library/HERSHEY.002" "$work/folder/"
  library_name="the library in $library"
else
  printf '1 0 3\r\n2 0 2\r\n' >"$work/folder/HERSHEY.001"
  printf '\373\377\366\377\005\000\012\000\300\377\000\000\366\377\000\000\012\000\000\000' \
    >"$work/folder/HERSHEY.002"
  library_name="two made-up symbols"
fi

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || die "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The first window titled MORVETHA, or nothing yet.
find_window() { xdotool search --name '^MORVETHA$' 2>/dev/null | head -n 1; }

# Whether the window shows anything but black (its pixels end the dump).
drawn() {
  local pixel_bytes
  pixel_bytes=$(xdotool getwindowgeometry "$1" | awk -F '[ x]+' '/Geometry:/ { print $3 * $4 * 4 }')
  [ "$(xwd -silent -id "$1" | tail -c "$pixel_bytes" | tr -d '\000' | head -c 1 | wc -c)" -eq 1 ]
}

start_editor() {
  (cd "$work/folder" && exec "$editor") </dev/null >"$work/editor.log" 2>&1 &
  editor_pid=$!
}

stop_editor() {
  kill "$editor_pid" 2>/dev/null
  wait "$editor_pid" 2>/dev/null
  editor_pid=
}

# Starts the editor and sets frame_ms to the milliseconds from the start to
# the intro in the window; polled, so each figure is late by up to one look
# at the window (a few milliseconds).
time_first_frame() {
  local start window=
  start=$(now_ms)
  start_editor
  while [ -z "$window" ] || ! drawn "$window"; do
    [ -n "$window" ] || window=$(find_window)
    [ $(($(now_ms) - start)) -lt 10000 ] || die "no intro within 10 s: $(cat "$work/editor.log")"
  done
  frame_ms=$(($(now_ms) - start))
}

window_picture() { xwd -silent -id "$1" 2>/dev/null | md5sum; }

# Presses Return at the intro and sets main_ms to the milliseconds until
# the window shows something else: the whole main screen at once, since
# the editor shows its frame only when it waits for the next key.
time_main_screen() {
  local window intro start
  window=$(find_window)
  intro=$(window_picture "$window")
  start=$(now_ms)
  xdotool key --window "$window" Return
  while [ "$(window_picture "$window")" = "$intro" ]; do
    [ $(($(now_ms) - start)) -lt 10000 ] || die "no main screen within 10 s: $(cat "$work/editor.log")"
  done
  main_ms=$(($(now_ms) - start))
}

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

resident_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$editor_pid/status"; }
# Processor time of all the editor's threads in nanoseconds, from the
# scheduler's counts where the kernel keeps them, else from the clock ticks.
cpu_ns() {
  if [ -r "/proc/$editor_pid/schedstat" ]; then
    cat "/proc/$editor_pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d", ns }'
  else
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1e9 / hz }' "/proc/$editor_pid/stat"
  fi
}

times=()
main_times=()
for _ in $(seq "$starts"); do
  time_first_frame
  times+=("$frame_ms")
  time_main_screen
  main_times+=("$main_ms")
  stop_editor
done
main_sorted=$(printf '%s\n' "${main_times[@]}" | sort -n | paste -sd ' ')
main_median=$(median "${main_times[@]}")
sorted=$(printf '%s\n' "${times[@]}" | sort -n | paste -sd ' ')
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((starts + 1) / 2))p")

time_first_frame
window=$(find_window)
intro_mb=$(resident_mb)
time_main_screen
ns_before=$(cpu_ns)
sleep "$blink_s"
ns_after=$(cpu_ns)
blink_mb=$(resident_mb)
cpu_ms=$(awk -v ns=$((ns_after - ns_before)) 'BEGIN { printf "%.1f", ns / 1e6 }')
cpu=$(awk -v ns=$((ns_after - ns_before)) -v s="$blink_s" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }')
stop_editor

echo "Window figures of $editor on Xvfb, with $library_name:"
echo "  first frame (the intro) after start: median $median ms of $starts starts ($sorted ms)"
echo "  main screen after Return at the directory prompt: median $main_median ms ($main_sorted ms)"
echo "  resident memory: $intro_mb MB at the intro, $blink_mb MB at the main screen"
echo "  processor time while blinking: $cpu % of one core ($cpu_ms ms in $blink_s s)"
echo "figures: first_frame_ms=$median main_screen_ms=$main_median resident_mb=$blink_mb blink_cpu_percent=$cpu"
