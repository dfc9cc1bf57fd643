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
# x11probe reads and writes the end-to-end tests' pictures with libpng and
# the game's window shape with libXext, and drives the pointer with
# libXtst; ccache lets a second run on the same
# machine skip most compiling; nss_wrapper names the user id that the sway
# tests run sway under.
test=("${package[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils libx11-dev
  libxext-dev libxtst-dev libpng-dev clang ccache lintian appstream desktop-file-utils mandoc groff-base
  openbox mutter dbus-daemon weston xwayland kwin-x11 xfwm4 python3 x11-xserver-utils i3-wm icewm
  sway grim jq libnss-wrapper
  kwin-wayland plasma-wayland-protocols libwayland-dev swaybg python3-gi
  pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
# The one-window play natively on Wayland: KWin's fake input and wlroots'
# virtual pointer are driven by clients built with wayland-scanner
# (libwayland-dev) from plasma-wayland-protocols and our own description;
# KWin's screenshots and mutter's remote desktop go through D-Bus
# (python3-gi), mutter's screen cast through PipeWire and gstreamer; swaybg
# gives KWin, sway and labwc a solid desktop.  labwc and wlrctl come where
# the distribution offers them (Debian 13).
test_where_offered=(labwc wlrctl)

case "${1:-}" in
  game) wanted=("${game[@]}") ;;
  package) wanted=("${package[@]}") ;;
  test) wanted=("${test[@]}") ;;
  *) echo "usage: $0 game|package|test" >&2; exit 2 ;;
esac

install_missing "${wanted[@]}"
if [ "$1" = test ]; then
  offered=()
  for pkg in "${test_where_offered[@]}"; do
    apt-cache show --no-all-versions "$pkg" >/dev/null 2>&1 && offered+=("$pkg")
  done
  [ ${#offered[@]} -eq 0 ] || install_missing "${offered[@]}"
fi

# The fuzz targets need the runtime of the clang that is installed (14 on
# Debian 12, 19 on Debian 13); its version shows in the path it lives in.
if [ "$1" = test ]; then
  clang_dir=$(readlink -f "$(command -v clang)")
  clang_major=$(sed -n 's|^/usr/lib/llvm-\([0-9]*\)/.*|\1|p' <<<"$clang_dir")
  [ -n "$clang_major" ] || clang_major=$(clang -dumpversion | cut -d. -f1)
  install_missing "libclang-rt-$clang_major-dev"
fi
