#!/usr/bin/env bash
# Builds everything and runs every test: the unit and whole-program tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the
# real editor in a window under Xvfb, the web page in headless chromium,
# and the fuzzers for a bounded time; then prints the window's and the
# page's speed figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
morvetha_install "${MORVETHA_BUILD_PACKAGES[@]}" "${MORVETHA_TEST_PACKAGES[@]}" \
  "${MORVETHA_WEB_PACKAGES[@]}" "${MORVETHA_WEB_TEST_PACKAGES[@]}"
morvetha_unpack_rs274 "$root/build/linuxcnc"
jobs=$(nproc)

cd "$root"
cmake --preset release
cmake --build "$root/build" -j "$jobs"

cmake --preset sanitize
cmake --build "$root/build/sanitize" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/sanitize" --output-on-failure --no-tests=error -j "$jobs" -LE 'window|web'
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -L window

# The web page, built with Emscripten and driven in headless chromium by
# puppeteer-core (from npm, at the version the lock file names; it
# downloads no browser).
"$root/scripts/web.sh"
npm ci --prefix "$root/tests/web" --no-audit --no-fund
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -L web

# The symbol library's readers on arbitrary bytes, for a bounded time.
"$root/scripts/fuzz.sh" 60 "$root/build/fuzz"

# The window's speed beside a floor SDL2 program: printed, never asserted.
bash "$root/bench/speed_figures.sh" "$root/build/morvetha" "$root/build/library" ||
  echo "speed figures: not measured" >&2
bash "$root/bench/web_figures.sh" "$root/build/web" "$root/build/morvetha" "$root/build/library" ||
  echo "web figures: not measured" >&2
