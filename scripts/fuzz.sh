#!/usr/bin/env bash
# Builds the symbol library's fuzzers with clang (libFuzzer, AddressSanitizer,
# UBSan) in a build folder of their own, writes their seed corpus and runs
# each fuzzer for its share of a bounded time. Exits non-zero when a fuzzer
# finds a crash, a sanitizer report, a broken rule or a hang; the input
# that shows it is kept in the build folder's findings/.
#
# Usage: scripts/fuzz.sh [TOTAL_SECONDS [BUILD_FOLDER]]
#   TOTAL_SECONDS  time for all fuzzers together (default 60)
#   BUILD_FOLDER   default build/fuzz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
total_s=${1:-60}
build=${2:-$root/build/fuzz}
jobs=$(nproc)

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing; install it with: apt-get install -y clang libclang-rt-14-dev" >&2
  exit 1
fi

mkdir -p "$build"
(cd "$root" && cmake --preset fuzz -B "$build") >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" --target morvetha_fuzz_library morvetha_fuzz_field morvetha_fuzz_seeds

rm -rf "$build/seeds" "$build/corpus" "$build/findings" "$build/logs"
mkdir -p "$build/corpus/library" "$build/corpus/field" "$build/findings" "$build/logs"
"$build/fuzz/morvetha_fuzz_seeds" "$build/seeds/library" "$build/seeds/field"

# The loader gets two thirds of the time: each of its inputs is two files.
library_s=$(( total_s * 2 / 3 > 0 ? total_s * 2 / 3 : 1 ))
field_s=$(( total_s - library_s > 0 ? total_s - library_s : 1 ))

failed=0
run_fuzzer() {
  local name=$1 seconds=$2
  local log="$build/logs/$name.log"
  echo "fuzzing the $name for ${seconds} s"
  # The outer timeout only guards against a fuzzer that stops honouring its
  # own limit; a slow input is caught by -timeout.
  if timeout $(( seconds + 120 )) "$build/fuzz/morvetha_fuzz_$name" \
      -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
      "$build/corpus/$name" "$build/seeds/$name" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$log" | sed "s/^/  $name: /"
  else
    failed=1
    echo "fuzz.sh: the $name fuzzer found a fault; its log ends:" >&2
    tail -n 40 "$log" >&2
  fi
}
run_fuzzer library "$library_s"
run_fuzzer field "$field_s"

if [ "$failed" -ne 0 ] || [ -n "$(ls -A "$build/findings")" ]; then
  echo "fuzz.sh: findings in $build/findings:" >&2
  ls -l "$build/findings" >&2
  exit 1
fi
echo "fuzz.sh: no findings"
