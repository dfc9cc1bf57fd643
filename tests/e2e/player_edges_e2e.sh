#!/usr/bin/env bash
# The edges a player meets, under openbox on two monitors side by side of
# one scale, judged by the screen:
#  - clicks on the board while the solved board is on show are not played
#    later on the shuffled board (the counter still reads 0), and a flick of
#    a strip meanwhile moves the game by the pointer's way once it plays;
#  - a quick flick of a strip onto the other monitor ends exactly where the
#    pointer put the game;
#  - a bigger layout chosen near the monitor's corner moves the game in by
#    the least that keeps it whole on that monitor;
#  - a close request with the About box open ends the game at once, with
#    status 0.
# Usage: player_edges_e2e.sh <vexmo> <x11probe> <reference dir>
set -u
VEXMO=$1
X11PROBE=$2
REF=$3
. "$(dirname "$0")/e2e_lib.sh"

MONITOR_W=1280
start_xvfb $((2 * MONITOR_W))x1024x24
SCREEN_W=$((2 * MONITOR_W)) SCREEN_H=1024
xrandr --setmonitor L $MONITOR_W/338x1024/270+0+0 screen >/dev/null || fail "xrandr --setmonitor L failed"
xrandr --setmonitor R $MONITOR_W/338x1024/270+$MONITOR_W+0 none >/dev/null || fail "xrandr --setmonitor R failed"
start_wm openbox

# choose_layout <name>: the layout from the "Game" menu, its solved board
# watched for.
choose_layout() {
  open_menu_at $((BOARD_X + 30)) $((BOARD_Y + 30)) >/dev/null
  point_at_layout "$(layout_index "$1")"
  catch_solved
  xdotool key Return
}

# held_while <command...>: the solved board was seen (CATCH_PID); the
# command plays while it is still on show.  True when the screen after it
# still shows the solved board's marquee: the input came while the game
# held the board.
held_while() {
  wait "$CATCH_PID" || { CATCH_PID=; fail "the solved board's marquee never showed"; }
  CATCH_PID=
  find_board
  "$@"
  shot played
  [ "$(marquee_pixels played)" -gt 0 ]
}

# A left click on every cell of Classic 15, so that one of them is a tile
# next to the shuffled board's hole.
click_every_cell() {
  local clicks=() row col
  for ((row = 0; row < 4; row++)); do
    for ((col = 0; col < 4; col++)); do
      clicks+=(mousemove "$(board_x $((col * CELL_W + CELL_W / 2)))" "$(board_y $((row * CELL_H + CELL_H / 2)))" click 1)
    done
  done
  xdotool "${clicks[@]}"
}

# A flick of the outer left strip by (60, 40) in three moves, with no pause.
FLICK_X=60 FLICK_Y=40
flick_strip() {
  local x y w h px py
  read -r x y w h <<<"$(strip_rect 4)"
  px=$((x + w / 2)) py=$((y + h / 2))
  FLICKED_FROM="$WIN_X $WIN_Y"
  xdotool mousemove "$px" "$py" mousedown 1 mousemove $((px + 20)) $((py + 13)) \
    mousemove $((px + 40)) $((py + 26)) mousemove $((px + FLICK_X)) $((py + FLICK_Y)) mouseup 1
}

# play_while_held <what> <command...>: the command while the solved board of
# Classic 15 is on show (the layout chosen again where the machine let the
# two seconds pass first, three times at most), then the shuffle waited for.
play_while_held() {
  local what=$1 held=
  shift
  for _ in 1 2 3; do
    held_while "$@" && { held=yes; break; }
    wait_solved_then_mixed
    choose_layout "Classic 15"
  done
  [ -n "$held" ] || fail "three times $what came after the solved board's two seconds"
  # The solved board was caught already: what follows is the shuffle.
  wait_mixed
}

# ---- input while the solved board is on show ---------------------------------
start_game
catch_solved
play_while_held "the clicks" click_every_cell
panel_crop mixed panel_now
[ "$(differ panel_now "$REF/panel_moves_0.png")" = 0 ] ||
  fail "after clicks on the solved board the counter does not read 0 (a click was played on the shuffled board)"
pass "clicks while the solved board is on show are not played on the shuffled board"

choose_layout "Classic 15"
play_while_held "the flick" flick_strip
read -r fx fy <<<"$FLICKED_FROM"
wait_window_at $((fx + FLICK_X)) $((fy + FLICK_Y)) "a flick while the solved board was on show"
board_moved
pass "a flick while the solved board is on show moves the game by the pointer's way once it is shuffled"

# ---- a quick flick onto the other monitor ------------------------------------
read -r x y w h <<<"$(strip_rect 4)"
px=$((x + w / 2)) py=$((y + h / 2))
flick=(mousemove "$px" "$py" mousedown 1)
for i in $(seq 26); do flick+=(mousemove $((px + 50 * i)) "$py"); done
start_x=$WIN_X
xdotool "${flick[@]}" mouseup 1
wait_window_at $((start_x + 1300)) "$WIN_Y" "26 quick moves of 50 pixels onto the right monitor"
board_moved
pass "a quick flick of a strip onto the other monitor ends where the pointer put the game"

# ---- a bigger layout near the monitor's corner -------------------------------
# Classic 15's window stands whole in the right monitor's bottom-right
# corner, 8 pixels in from either edge; Obstacle's is bigger.
drag_strip 4 $((SCREEN_W - 8 - WIN_W - WIN_X)) $((SCREEN_H - 8 - WIN_H - WIN_Y))
choose_layout Obstacle
wait_layout_board Obstacle
wait_window_at $((SCREEN_W - WIN_W)) $((SCREEN_H - WIN_H)) "Obstacle chosen in the right monitor's corner"
wait_solved_then_mixed
expect_footprint "Obstacle chosen in the corner"
pass "a bigger layout chosen in the monitor's corner moves in by the least that keeps the game whole"

# ---- a close request over the About box --------------------------------------
open_menu_at $((BOARD_X + 30)) $((BOARD_Y + 30)) >/dev/null
xdotool key Down Return
wait_windows 2
"$X11PROBE" close "$WIN_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "a close request over the About box ended the game with status $GAME_STATUS"
pass "a close request with the About box open ends the game at once, status 0"
