#!/usr/bin/env bash
# Installs whichever of the named Debian packages are missing, and nothing
# when all are there.  Usage: scripts/deps.sh game|package|test
set -euo pipefail
# shellcheck source=scripts/install_lib.sh
. "$(dirname "$0")/install_lib.sh"

# libx11-dev brings the xcb headers the window layer asks the X server with.
# qt6-wayland lets the game run natively on a Wayland desktop.
game=(g++ make cmake qt6-base-dev qt6-wayland libx11-dev fonts-dejavu-core)
# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies; CPack finds
# the binaries to look at with file.
package=("${game[@]}" dpkg-dev file)
test=("${package[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils libx11-dev clang libclang-rt-14-dev
  lintian appstream desktop-file-utils mandoc groff-base
  openbox mutter dbus-daemon weston xwayland
  sway grim jq x11-xserver-utils)

case "${1:-}" in
  game) wanted=("${game[@]}") ;;
  package) wanted=("${package[@]}") ;;
  test) wanted=("${test[@]}") ;;
  *) echo "usage: $0 game|package|test" >&2; exit 2 ;;
esac

install_missing "${wanted[@]}"
