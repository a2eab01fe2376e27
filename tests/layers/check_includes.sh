#!/usr/bin/env bash
# Holds the parts' include directions: each part of src/ (and each host
# library below the window) includes only itself and the parts below it,
# and nothing in them includes SDL. Prints every include that breaks the
# rule and exits 1 when there is one.
#
# Usage: check_includes.sh SOURCE_ROOT
set -euo pipefail
root=$1

# part: the include prefixes it may use besides the standard library.
declare -A allowed=(
  [src/platform]="platform"
  [src/symbols]="symbols platform"
  [src/display]="display symbols platform"
  [src/fontfile]="fontfile symbols platform"
  [src/editor]="editor display fontfile symbols platform"
  [host/memory]="host/memory platform"
  [host/keys]="host/keys platform"
  [host/png]="host/png platform"
)

broken=0
for part in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/^[^"<]*["<]([^">]*)[">].*/\1/' <<<"${line#*:}")
    ok=0
    if [[ $target == SDL* || $target == */SDL* ]]; then
      ok=0
    elif [[ ${line#*:} == *'<'* || $target == private/* ]]; then
      ok=1  # a system header, or one private to the part's own folder
    else
      for prefix in ${allowed[$part]}; do
        [[ $target == "$prefix"/* ]] && ok=1
      done
    fi
    if [ "$ok" -eq 0 ]; then
      echo "$file includes $target, which $part may not use" >&2
      broken=1
    fi
  done < <(cd "$root" && grep -rHE '^\s*#\s*include' "$part" --include='*.h' --include='*.cpp' || true)
done
[ "$broken" -eq 0 ] && echo "include directions hold"
exit "$broken"
