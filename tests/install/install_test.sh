#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks that a desktop finds it:
# the binary, its menu entry (named by the AppStream id) and its icon in the
# hicolor theme, the manual page, the AppStream data and the package's
# copyright and changelog.
# Usage: install_test.sh <build dir> <AppStream id> <binary's folder>
set -eu
id=$2
bindir=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/$bindir/vexmo" ] || fail "no $bindir/vexmo"
entry="$prefix/share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry $id.desktop"
# The entry starts the binary where it was installed, whether or not that
# folder is on the PATH; a prefix a shell would split comes quoted.
grep -qx "Exec=$prefix/$bindir/vexmo" "$entry" || fail "the entry does not start $prefix/$bindir/vexmo: $(grep '^Exec=' "$entry")"
spaced="$prefix/with space"
cmake --install "$1" --prefix "$spaced" >/dev/null
grep -qxF "Exec=\"$spaced/$bindir/vexmo\"" "$spaced/share/applications/$id.desktop" ||
  fail "under a prefix with a space the entry says $(grep '^Exec=' "$spaced/share/applications/$id.desktop")"
grep -qx 'Icon=vexmo' "$entry" || fail "the entry names no icon"
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/vexmo.png"
  [ "$(identify -format '%w %h' "$png" 2>/dev/null)" = "$size $size" ] || fail "no ${size}x${size} icon"
done
gzip -t "$prefix/share/man/man6/vexmo.6.gz" 2>/dev/null || fail "no gzipped manual page in share/man/man6"
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" 2>/dev/null || fail "no AppStream data $id.metainfo.xml"
[ -f "$prefix/share/doc/vexmo/copyright" ] || fail "no share/doc/vexmo/copyright"
gzip -t "$prefix/share/doc/vexmo/changelog.gz" 2>/dev/null || fail "no share/doc/vexmo/changelog.gz"
echo "ok - binary, desktop entry, icons, manual page, AppStream data and docs install under $prefix"
