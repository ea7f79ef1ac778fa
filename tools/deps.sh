# Sourced by ./run and ./check: installs the Debian packages the suite needs, or says how.
# One package a line, sorted.
suite_packages=(
  appstream
  at-spi2-core
  binutils
  clang
  cmake
  dbus-daemon
  debhelper
  desktop-file-utils
  dpkg-dev
  file
  fonts-dejavu-core
  fonts-liberation2
  fonts-paratype
  fonts-urw-base35
  g++
  icewm
  libbenchmark-dev
  libclang-rt-14-dev
  libglib2.0-bin
  libgmp-dev
  libmpfr-dev
  librsvg2-bin
  libwayland-dev
  libx11-dev
  libxcb1-dev
  libxkbcommon-dev
  libxkbcommon-x11-dev
  libxml2-utils
  lintian
  locales
  make
  man-db
  netpbm
  openbox
  orca
  pkgconf
  qt6-base-dev
  qt6-translations-l10n
  qt6-wayland
  speech-dispatcher
  valgrind
  weston
  x11-apps
  x11-utils
  x11-xkb-utils
  xauth
  xdotool
  xvfb
)

suite_install_deps() {
  local missing=() pkg
  for pkg in "${suite_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local line="apt-get update && apt-get install -y ${missing[*]}"
  echo "Installing: ${missing[*]}" >&2
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "These packages are missing. Install them as root, then run this again:" >&2
    echo "  sudo sh -c '$line'" >&2
    return 1
  fi
}

suite_build() {  # suite_build PRESET [TARGET...]
  local preset=$1; shift
  cmake --preset "$preset" >/dev/null || return 1
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "$@"
  else
    cmake --build --preset "$preset" --parallel "$(nproc)"
  fi
}
