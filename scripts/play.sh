#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" game
"$root/scripts/build.sh" "$root/build/game" -DVEXMO_TESTS=OFF -DVEXMO_BENCH=OFF

if [ -z "${DISPLAY:-}" ]; then
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "vexmo: this Wayland session has no XWayland (DISPLAY is unset); the game's windows need X11." >&2
  else
    echo "vexmo: no display found; to play without one run: xvfb-run -s '-screen 0 1024x768x24' $root/build/game/app/vexmo" >&2
  fi
  exit 1
fi
# The eight windows place and drag themselves, which only X11 allows: on a
# Wayland session the game runs through XWayland.
export QT_QPA_PLATFORM=xcb
exec "$root/build/game/app/vexmo"
