#!/usr/bin/env bash
# Builds the editor's web page into build/web/: index.html, page.js, the
# program (morvetha.js, morvetha.wasm) and the bundled libraries' data
# (morvetha.data). With --serve it then serves the page on 127.0.0.1 (port
# 8080 unless given) and prints the address to open.
#
# Usage: scripts/web.sh [--serve [PORT]]
#
# Debian's emscripten compiles the program; the character set's tables and
# the bundled libraries come from the native build in build/, which this
# builds first where needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=false
port=8080
case ${1:-} in
  '') ;;
  --serve)
    serve=true
    if [ $# -ge 2 ]; then port=$2; fi
    ;;
  -h | --help)
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "unknown option $1" >&2
    echo "usage: scripts/web.sh [--serve [PORT]]" >&2
    exit 2
    ;;
esac
. "$root/scripts/deps.sh"
morvetha_install "${MORVETHA_BUILD_PACKAGES[@]}" "${MORVETHA_WEB_PACKAGES[@]}"
# Debian's emscripten finds its acorn among Debian's node modules, which a
# node from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)

native=$root/build
if [ ! -f "$native/CMakeCache.txt" ]; then
  (cd "$root" && cmake --preset editor)
fi
cmake --build "$native" -j "$jobs" --target morvetha_make_glyph_table morvetha_bundled_library \
  morvetha_bundled_library_pc morvetha_bundled_library_hershey_svg morvetha_bundled_library_ems

emcmake cmake -S "$root" -B "$root/build/emscripten" -DCMAKE_BUILD_TYPE=Release -DMORVETHA_WEB=ON \
  -DMORVETHA_GLYPH_TOOL="$native/tools/font/morvetha_make_glyph_table" \
  -DMORVETHA_WEB_LIBRARIES="$native" -DMORVETHA_WEB_OUTPUT="$root/build/web"
cmake --build "$root/build/emscripten" -j "$jobs" --target morvetha_page

if $serve; then
  echo "The editor's page: http://127.0.0.1:$port/"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$root/build/web" "$port"
fi
