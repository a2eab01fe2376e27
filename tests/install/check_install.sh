#!/usr/bin/env bash
# Installs a built tree into an empty prefix and checks what lands there:
# each program in bin/ and runnable from there, the bundled library in
# share/morvetha/library/ as built, and a font written by the installed
# font script from the installed library.
#
#   check_install.sh CMAKE BUILD_DIR PREFIX PROGRAM...
set -euo pipefail
cmake=$1 build=$2 prefix=$3
shift 3

rm -rf "$prefix"
if ! log=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
  echo "$log"
  echo "FAIL: cmake --install failed"
  exit 1
fi

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in "$@"; do
  [[ -f "$prefix/bin/$program" && -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed as a program"
done
library=$prefix/share/morvetha/library
for file in HERSHEY.001 HERSHEY.002; do
  if [[ ! -f "$library/$file" ]]; then
    fail "share/morvetha/library/$file is not installed"
  elif ! cmp -s "$library/$file" "$build/library/$file"; then
    fail "share/morvetha/library/$file differs from the built library"
  fi
done

# The installed tool from anywhere, on the folder as a user types it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf "'!' 1\n34 2\n" > "$work/two.map"
if summary=$("$prefix/bin/morvetha-fontscript" "$work/two.map" "$library/" "$work/two.fnt"); then
  [[ $summary == *": 2 codes (33 to 34), "* ]] || fail "unexpected summary from the installed morvetha-fontscript: $summary"
else
  fail "the installed morvetha-fontscript did not write a font from the installed library"
fi

exit $failed
