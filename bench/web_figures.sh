#!/usr/bin/env bash
# The web page's figures (bench/web_figures.mjs, in headless chromium)
# beside the native window's (bench/window_figures.sh, on Xvfb), measured
# in the same run: the time to the intro, from Return at the directory
# prompt to the main screen, from a key to the canvas change, and the
# processor time of ten seconds of blinking. Printed, never judged.
#
# Usage: bench/web_figures.sh [PAGE-FOLDER [EDITOR [LIBRARY-FOLDER]]]
#   PAGE-FOLDER  default: build/web (scripts/web.sh builds it)
#   EDITOR, LIBRARY-FOLDER  as for window_figures.sh
# Needs node with puppeteer-core in tests/web (npm ci there) and chromium,
# besides what window_figures.sh needs. Takes about a minute.
set -u
here=$(cd "$(dirname "$0")" && pwd)
page=${1:-$here/../build/web}
editor=${2:-$here/../build/morvetha}
library=${3:-$here/../build/library}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvetha-web-figures-XXXXXX")
trap 'rm -rf "$work"' EXIT
die() { echo "web_figures: $*" >&2; exit 1; }

node "$here/web_figures.mjs" "$page" | tee "$work/page.txt" || die "the page could not be measured"
bash "$here/window_figures.sh" "$editor" "$library" | tee "$work/window.txt" || die "the window could not be measured"

# The named figure from the last line of a report, or "-".
figure() {
  local value
  value=$(grep '^figures:' "$1" | tr ' ' '\n' | sed -n "s/^$2=//p")
  echo "${value:--}"
}

row() {
  printf '  %-40s %9s %-3s %9s %-3s\n' "$1" "$(figure "$work/page.txt" "$2")" "$4" "$(figure "$work/window.txt" "$3")" "$4"
}

echo
echo "The page (headless chromium) beside the window (Xvfb):"
printf '  %-40s %9s     %9s\n' "" "page" "window"
row "start to the intro" first_frame_ms first_frame_ms ms
row "Return to the main screen" main_screen_ms main_screen_ms ms
row "a key to the canvas change" key_to_canvas_ms none ms
row "processor while blinking" blink_cpu_percent blink_cpu_percent %
row "  all of chromium's processes" browser_cpu_percent none %
echo "  (the page's times are its own clock's; the window's are polled, about 15 ms late)"
