#!/usr/bin/env bash
# Start-up, a click, a strip drag and closing under i3 with the least config
# a player has: the board says its size is fixed, so i3 floats it at its own
# size instead of tiling it; the panel stands under it, and dragging a strip
# moves the board by the mouse's way.  i3 frames each floating window on
# its own (a little off the asked place, at least 75 x 50, until the game
# asks again), so the board and the panel are found by their sizes, not by
# the cluster's shape.
# Usage: tiling_wm_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/more_wms.sh"

start_xvfb
start_wm i3
# Sets BOARD_* to the 200 x 160 window and PANEL_* to the panel, the one
# 141 pixels wide.
find_by_size() {
  local list
  for _ in $(seq 100); do
    list=$(windows)
    read -r BOARD_ID BOARD_X BOARD_Y BOARD_W BOARD_H < <(awk '$4 == 200 && $5 == 160' <<<"$list")
    read -r PANEL_ID PANEL_X PANEL_Y PANEL_W PANEL_H < <(awk '$4 == 141' <<<"$list")
    [ -n "${BOARD_ID:-}" ] && [ -n "${PANEL_ID:-}" ] && return 0
    sleep 0.05
  done
  fail "i3 tiles the game: no 200 x 160 board or no panel among: $(tr '\n' ';' <<<"$list")"
}

start_game
catch_solved
wait_windows 8
find_by_size
pass "i3 floats the 200 x 160 board and the panel at their own sizes"

wait_solved_then_mixed
# i3 framed each window 2 pixels right and 18 down of its place, and the
# game asked again: by the end of the shuffle the board stands where the
# game put it, and that is where the clicks and the drag start from.
find_by_size
[ "$BOARD_X $BOARD_Y" = "60 65" ] ||
  fail "after start-up the board stands at $BOARD_X $BOARD_Y, not where the game put it (60 65); windows: $(windows | tr '\n' ';')"
pass "the board stands where the game put it"
click_until_a_tile_slides
[ -n "$moved" ] || fail "no click moved a tile"
pass "a click slides the tile at $moved"

# The strip left of the board, pressed in its middle.
read -r strip sx sy sw sh < <(windows | awk -v x="$BOARD_X" -v b="$BOARD_ID" -v p="$PANEL_ID" \
  '$1 != b && $1 != p && $2 < x && $3 + $5 > '"$BOARD_Y"' {print}' | sort -k2,2nr | head -n1)
[ -n "${strip:-}" ] || fail "no strip left of the board: $(windows | tr '\n' ';')"
before=$(windows)
xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2)) mousedown 1 mousemove_relative -- 15 -7
sleep 0.3
xdotool mouseup 1
old_x=$BOARD_X old_y=$BOARD_Y
for _ in $(seq 40); do
  find_by_size
  [ "$BOARD_X $BOARD_Y" = "$((old_x + 15)) $((old_y - 7))" ] && break
  sleep 0.05
done
[ "$BOARD_X $BOARD_Y" = "$((old_x + 15)) $((old_y - 7))" ] ||
  fail "dragging $strip by (+15, -7) left the board at $BOARD_X $BOARD_Y (was $old_x $old_y); windows: $(windows | tr '\n' ';')"
pass "dragging a strip by (+15, -7) moves the board by that"

"$X11PROBE" close "$BOARD_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "closing the board ends the game with status 0"
