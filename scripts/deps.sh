# Sourced by run.sh and test.sh: installs the Debian packages they need.
# As root the missing ones are installed with apt-get; otherwise the exact
# apt-get line is printed and the script stops.

morvetha_install() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}" ||
    { apt-get -o DPkg::Lock::Timeout=900 update && apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"; }
}

MORVETHA_BUILD_PACKAGES=(cmake g++ make libsdl2-dev zlib1g-dev libpng-dev
  hershey-fonts-data console-setup-linux libxml2-dev)
MORVETHA_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xdotool x11-apps
  libxml2-utils clang libclang-rt-14-dev file
  inkscape python3-lxml python3-cssselect python3-numpy python3-fontforge
  hp2xx librsvg2-bin libboost-python1.74.0 libtirpc3 libedit2)

# rs274, linuxcnc's standalone G-code interpreter, unpacked from Debian's
# linuxcnc-uspace into $1 (rs274 in $1/usr/bin, its libraries in $1/usr/lib)
# without installing the package: the plot's G-code is read by it.
morvetha_unpack_rs274() {
  local into=$1
  [ -x "$into/usr/bin/rs274" ] && return 0
  local download
  download=$(mktemp -d)
  ( cd "$download" && { apt-get download linuxcnc-uspace 2>/dev/null ||
      { apt-get -o DPkg::Lock::Timeout=900 update >/dev/null && apt-get download linuxcnc-uspace; }; } ) ||
    { rm -rf "$download"; echo "cannot download linuxcnc-uspace for rs274" >&2; return 1; }
  mkdir -p "$into"
  dpkg -x "$download"/linuxcnc-uspace_*.deb "$into"
  rm -rf "$download"
}

# The web page: Debian's emscripten (which needs Debian's acorn), and the
# browser and node that its tests drive it with. npm comes with some nodes;
# Debian's node needs Debian's npm beside it.
MORVETHA_WEB_PACKAGES=(emscripten node-acorn python3)
MORVETHA_WEB_TEST_PACKAGES=(chromium nodejs)
command -v npm >/dev/null 2>&1 || MORVETHA_WEB_TEST_PACKAGES+=(npm)
