#!/usr/bin/env bash
# Installs what is missing, builds the game in Release under build/package
# with Debian's hardening flags and packs it with CPack: prints the path of
# build/package/vexmo_<version>_amd64.deb on its last line.
# Usage: scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" package
dir=$root/build/package

# Debian's compiler and linker flags, all hardening included; CMake reads
# them when it first configures the tree.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
"$root/scripts/build.sh" "$dir" -DVEXMO_INSTALL_BINDIR=games

# A package left from an earlier version would be in the way of the check.
rm -f "$dir"/vexmo_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/vexmo_*.deb)
echo "$deb"
