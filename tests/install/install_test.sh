#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks that a desktop finds it:
# the binary, its menu entry and its icon in the hicolor theme.
# Usage: install_test.sh <build dir>
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/vexmo" ] || fail "no bin/vexmo"
entry="$prefix/share/applications/vexmo.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=vexmo' "$entry" || fail "the entry does not start vexmo"
grep -qx 'Icon=vexmo' "$entry" || fail "the entry names no icon"
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/vexmo.png"
  [ "$(identify -format '%w %h' "$png" 2>/dev/null)" = "$size $size" ] || fail "no ${size}x${size} icon"
done
echo "ok - binary, desktop entry and icons install under $prefix"
