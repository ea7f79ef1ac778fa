# Sourced by ./run and ./check: installs the Debian packages the suite needs, or says how.
# What the build needs is debian/control's Build-Depends, written there alone and read from
# it here (suite_build_packages); suite_check_packages are the rest, one a line, sorted:
# Debian's build-essential, and what the tests, the desktop and screen-reader checks and the
# package checks run.
suite_check_packages=(
  appstream
  at-spi2-core
  binutils
  build-essential
  clang
  dbus-daemon
  debootstrap
  desktop-file-utils
  file
  icewm
  libclang-rt-14-dev
  libglib2.0-bin
  libxml2-utils
  lintian
  locales
  man-db
  netpbm
  openbox
  orca
  python3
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

# suite_build_packages: the packages of debian/control's Build-Depends, one a line, without
# their versions, architectures and build profiles; debhelper for debhelper-compat.
suite_control=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/debian/control
suite_build_packages() {
  sed -n '/^Build-Depends:/,/^[^[:space:]]/{ s/^Build-Depends:/ /; /^[^[:space:]]/d; p; }' "$suite_control" |
    tr ',' '\n' | sed 's/[[(<|].*//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/; /^$/d'
}

mapfile -t suite_packages < <(suite_build_packages; printf '%s\n' "${suite_check_packages[@]}")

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
