#!/usr/bin/env bash
# The editor's window figures beside those of the floor, the least an SDL2
# program does to show the same window (bench/window_floor.cpp, built here),
# both measured by bench/window_figures.sh on a virtual X display: the time
# from start to the first frame, from Return to the first full redraw,
# resident memory, and the processor time of ten seconds of blinking. Each
# is also given as a ratio to the floor, beside its goal. The figures are
# printed, never judged: slow figures do not fail.
#
# Usage: bench/speed_figures.sh [EDITOR [LIBRARY-FOLDER]]   (as window_figures.sh)
# Needs a C++ compiler and SDL2's development files besides what
# window_figures.sh needs. Takes about half a minute.
set -u
here=$(cd "$(dirname "$0")" && pwd)
editor=${1:-$here/../build/morvetha}
library=${2:-$here/../build/library}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvetha-speed-XXXXXX")
trap 'rm -rf "$work"' EXIT
die() { echo "speed_figures: $*" >&2; exit 1; }

floor=$work/window_floor
# shellcheck disable=SC2046  # the flags are words
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra -Werror "$here/window_floor.cpp" \
  $(sdl2-config --cflags --libs) -o "$floor" || die "could not build the floor"

bash "$here/window_figures.sh" "$editor" "$library" | tee "$work/editor.txt" || die "the editor could not be measured"
bash "$here/window_figures.sh" "$floor" "$library" | tee "$work/floor.txt" || die "the floor could not be measured"

# The named figure from the last line of a window_figures.sh report.
figure() { grep '^figures:' "$1" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

row() {
  local what=$1 name=$2 unit=$3 goal=$4
  local mine theirs
  mine=$(figure "$work/editor.txt" "$name")
  theirs=$(figure "$work/floor.txt" "$name")
  printf '  %-36s %9s %-3s %9s %-3s %7s   %s\n' "$what" "$mine" "$unit" "$theirs" "$unit" "$(ratio "$mine" "$theirs")" "$goal"
}

echo
echo "The editor beside the floor (Xvfb; times are medians of five starts):"
printf '  %-36s %9s     %9s     %7s   %s\n' "" "editor" "floor" "ratio" "goal"
row "start to the first frame" first_frame_ms ms "within 1.3 x the floor"
row "Return to the first full redraw" main_screen_ms ms "-"
row "resident memory while blinking" resident_mb MB "within 1.5 x the floor"
row "processor while blinking" blink_cpu_percent % "under 0.5 % of a core"
