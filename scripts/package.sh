#!/usr/bin/env bash
# Installs what is missing, builds the game in Release with Debian's
# hardening flags and packs it with CPack: prints the path of
# <dir>/vexmo_<version>_amd64.deb on its last line.  The tree is
# build/package unless another is named (scripts/test.sh packs its own test
# tree, built with the same flags).
# Usage: scripts/package.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" package
dir=${1:-$root/build/package}

cd "$root"
# shellcheck source=scripts/hardening_flags.sh
. "$root/scripts/hardening_flags.sh"
"$root/scripts/build.sh" "$dir" -DVEXMO_INSTALL_BINDIR=games

# A package left from an earlier version would be in the way of the check.
rm -f "$dir"/vexmo_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/vexmo_*.deb)
echo "$deb"
