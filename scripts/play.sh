#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it; the
# arguments go to the game (vexmo --help lists them).  Without a usable
# display the game itself says what is wrong and how to play anyway.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" game
"$root/scripts/build.sh" "$root/build/game"
exec "$root/build/game/app/vexmo" "$@"
