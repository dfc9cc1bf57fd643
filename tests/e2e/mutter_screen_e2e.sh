#!/usr/bin/env bash
# Under mutter, a compositing window manager: what the screen shows of the
# board is the board's own picture after the shuffle and after a click that
# slides a tile, not a part of an older one.
# Usage: mutter_screen_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/screen_checks.sh"

start_xvfb
start_wm mutter
WINDOW_PIXELS=1

start_game_shuffled
expect_screen_shows_board "after the shuffle"

# The tile left of the hole, found by clicking in reading order until one
# slides; a root screenshot before each click, as a player's tool takes one.
moved=
for row in 0 1 2 3; do
  for col in 0 1 2 3; do
    shot before
    click "$(board_x $((col * CELL_W + CELL_W / 2)))" "$(board_y $((row * CELL_H + CELL_H / 2)))"
    sleep 0.2
    shot after windows
    if [ "$(differ before.board after.board)" -gt 0 ]; then moved="$col $row"; break 2; fi
  done
done
[ -n "$moved" ] || fail "no click moved a tile"
expect_screen_shows_board "after the click on the tile at $moved"
