#!/usr/bin/env bash
# Builds the editor and starts it in work/, the folder for your fonts,
# where Enter at the directory prompt loads the bundled symbol library;
# its arguments go to the editor (a font or a map in work/ to continue).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/deps.sh"
morvetha_install "${MORVETHA_BUILD_PACKAGES[@]}"

(cd "$root" && cmake --preset editor)
cmake --build "$root/build" -j "$(nproc)"

mkdir -p "$root/work"
for file in HERSHEY.001 HERSHEY.002; do
  [ -e "$root/build/library/$file" ] && ln -sf "$root/build/library/$file" "$root/work/$file"
done
cd "$root/work"
exec "$root/build/morvetha" "$@"
