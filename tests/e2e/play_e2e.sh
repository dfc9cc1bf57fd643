#!/usr/bin/env bash
# The real game under its own Xvfb with no window manager, played with
# xdotool as a player would and judged by the screen: its footprint is
# exactly the eight areas around the board (a strip, the panel or the board
# out of place, the desktop showing inside one, or a strip not drawn as the
# reference pictures, fails), the first board
# appears solved then shuffled and is the same on every start, a click
# slides the tile clicked (a click mapped to the wrong cell, or a lost one,
# fails) and the panel counts it, pixel for pixel as the reference
# pictures, a strip drag moves the game by exactly the pointer's way, the
# menu opens at the click and its layouts and About box work, Escape does
# nothing and Enter or a close request ends the game with status 0.
# Usage: play_e2e.sh <vexmo> <x11probe> <reference dir>
set -u
VEXMO=$1
X11PROBE=$2
REF=$3
. "$(dirname "$0")/e2e_lib.sh"

# menu_at <x> <y>: a right click there opens the popup menu with its
# corner at the click.
menu_at() {
  local corner
  corner=$(open_menu_at "$1" "$2") || exit 1
  [ "$corner" = "$1 $2" ] || fail "menu at ${corner:-none}, clicked at $1,$2"
}

start_xvfb

# ---- first start --------------------------------------------------------------
start_game
catch_solved
find_board
[ "$BOARD_W $BOARD_H" = "200 160" ] || fail "the first board is ${BOARD_W}x${BOARD_H}"
wait_solved_then_mixed
expect_footprint "after the shuffle"
for pair in "0 band" "1 band" "2 inner" "3 inner" "4 outer" "5 outer"; do
  read -r n picture <<<"$pair"
  expect_same "strip$n" "$REF/strip_$picture.png" || fail "strip $n at $(strip_rect "$n") is not the reference strip_$picture.png"
done
pass "one window: a 200 x 160 board with the panel and six strips around it, and the desktop between them"

board_crop solved solved_board
board_crop mixed first_board
[ "$(differ solved_board first_board)" -gt 0 ] || fail "the shuffle left the board as it was"
[ -n "${E2E_SCREENSHOT:-}" ] && cp "$WORK/solved.png" "$E2E_SCREENSHOT"
pass "the board appears solved with its marquee, then shuffled"

panel_crop mixed panel_before
expect_same panel_before "$REF/panel_moves_0.png" || fail "the panel does not read 0 moves after the shuffle"

slid=$(slide_next_to_hole) || exit 1
read -r col row hc hr <<<"$slid"
panel_crop after panel_after
expect_same panel_after "$REF/panel_moves_1.png" || fail "the panel does not read 1 move after the slide"
pass "a click away from the hole moves nothing; clicking the tile at $col $row slides it into the hole at $hc $hr and the counter reads 1"

# Every strip drags the whole game by exactly the pointer's way, and back.
for strip in 0 1 2 3 4 5; do
  drag_strip "$strip" 15 -7
  drag_strip "$strip" -15 7
done
expect_footprint "after the strip drags"
pass "dragging any strip by (+15, -7) moves the game by exactly that, and back"

# The pointer over every strip with no button down moves nothing; the menu
# that a right click then opens shows the game has seen those moves.
start_place=$(game_window)
for strip in 0 1 2 3 4 5; do
  # shellcheck disable=SC2046
  xdotool mousemove $(on_screen_point $(strip_rect "$strip")) mousemove_relative -- 9 5
done

# The menu opens with its corner at the click; "Game" > "Tower".
menu_at $((BOARD_X + 120)) $((BOARD_Y + 70))
[ "$(game_window)" = "$start_place" ] || fail "moving the pointer without a press moved the game to $(game_window)"
pass "moving the pointer over the strips without a press moves nothing"
tower=$(layout_index Tower) || exit 1
point_at_layout "$tower"
catch_solved
xdotool key Return
board_before="$BOARD_X $BOARD_Y"
wait_layout_board Tower
[ "$BOARD_W $BOARD_H" = "150 240" ] || fail "after \"Tower\" the board is ${BOARD_W}x${BOARD_H}"
[ "$BOARD_X $BOARD_Y" = "$board_before" ] || fail "after \"Tower\" the board stands at $BOARD_X $BOARD_Y, before at $board_before"
wait_solved_then_mixed
expect_footprint "after \"Tower\""
pass "a right click opens the menu at the click; \"Tower\" gives a 150 x 240 board in its place with the strips around it"

menu_at $((BOARD_X + 30)) $((BOARD_Y + 30))
xdotool key Down Return
wait_windows 2
about=$(windows | grep -v "^$WIN_ID " | head -n1)
read -r _ ax ay aw ah <<<"$about"
click $((ax + aw / 2)) $((ay + ah - 12))
wait_windows 1
expect_footprint "after the About box"
pass "\"About...\" opens the About box and a click closes it"

# Escape reaches the board and does nothing: a right click after it still
# opens the menu, once the game has handled the key.
xdotool windowfocus --sync "$WIN_ID" key Escape
menu_at $((BOARD_X + 40)) $((BOARD_Y + 40))
close_menu
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape ended the game"
xdotool windowfocus --sync "$WIN_ID" key Return
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "Escape does nothing; Enter on the board ends the game with status 0"

# ---- second start -------------------------------------------------------------
start_game_shuffled
board_crop mixed second_board
[ "$(differ first_board second_board)" -eq 0 ] || fail "two starts gave different first boards"
pass "two starts give bit-identical first boards"

"$X11PROBE" close "$WIN_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "the window manager's close request ends the game with status 0"

# ---- third start: the keyboard reaches the board without a click -------------
start_game_shuffled
xdotool key Return
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "Enter right after start-up ends the game with status 0"
