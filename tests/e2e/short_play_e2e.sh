#!/usr/bin/env bash
# A short play under a window manager beyond openbox and mutter: start-up
# with the cluster whole around the board and the focus on it, a click that
# slides a tile, a strip drag and back, drags past the screen's edges, and
# closing the board.
# Usage: short_play_e2e.sh <vexmo> <x11probe> <icewm>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/more_wms.sh"

start_xvfb
start_wm "$3"
start_game
wait_windows 8
find_board
[ "$BOARD_W" -eq 200 ] && [ "$BOARD_H" -eq 160 ] || fail "$WM: first board is ${BOARD_W}x${BOARD_H}"
held=$(expect_cluster_whole "after start-up") || exit 1
[ "$held" -eq 0 ] || fail "$WM: $held windows not in their places after start-up"
pass "$WM: the eight windows stand in their places around a 200 x 160 board"

# The shuffle is over once the marquee is gone and the board stays still;
# from the first tick to the shuffle the panel shows a marquee frame.
shot s0
for i in $(seq 1 100); do
  sleep 0.2
  shot "s$i"
  board_crop "s$((i - 1))" b0
  board_crop "s$i" b1
  [ "$(marquee_pixels "s$i")" -eq 0 ] && [ "$(differ b0 b1)" -eq 0 ] && break
done
[ "$(marquee_pixels "s$i")" -eq 0 ] || fail "$WM: the marquee still runs"
expect_board_focused "after start-up"

click_until_a_tile_slides
[ -n "$moved" ] || fail "$WM: no click moved a tile"
pass "$WM: a click slides the tile at $moved"

before=$(windows)
strip=$(strip_ids | head -n1)
drag_strip "$strip" 15 -6
expected=$(echo "$before" | awk '{print $1, $2 + 15, $3 - 6, $4, $5}')
[ "$(windows)" = "$expected" ] || fail "$WM: dragging $strip by (+15, -6) gave: $(windows | tr '\n' ';')"
drag_strip "$strip" -15 6
[ "$(windows)" = "$before" ] || fail "$WM: dragging $strip back gave: $(windows | tr '\n' ';')"
pass "$WM: dragging a strip by (+15, -6) moves all eight windows by that, and back"

drags_past_the_edges

"$X11PROBE" close "$BOARD_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "$WM: the game exited with status $GAME_STATUS"
pass "$WM: closing the board ends the game with status 0"
