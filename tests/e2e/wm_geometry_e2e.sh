#!/usr/bin/env bash
# Where the game's windows stand under a window manager that e2e_play does
# not cover: KWin (X11) and xfwm4.  The start laid out exactly around the
# board where the game asked for it; then a click that slides a
# tile, a drag there and back, drags past the screen's edges, and Enter.
# Usage: wm_geometry_e2e.sh <vexmo> <x11probe> kwin|xfwm4|xfwm4-compositing
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb
start_wm "$3"

# The windows' own pixels tell the game's state, a screenshot costs more.
WINDOW_PIXELS=1
start_game
catch_solved
wait_windows 8
find_board
wait_solved_then_mixed
# The first board stands where the game puts it, not where the window
# manager had it for a moment while it made its frame.
[ "$BOARD_X $BOARD_Y $BOARD_W $BOARD_H" = "60 65 200 160" ] ||
  fail "$WM: the board stands at $BOARD_X $BOARD_Y ${BOARD_W}x$BOARD_H"
expect_exact_layout "at start-up"
pass "$WM: the eight windows stand around the board at 60 65"

moved=
for cell in "0 0" "1 0" "0 1" "3 3" "2 3" "3 2"; do
  read -r col row <<<"$cell"
  shot before
  click "$(board_x $((col * 50 + 25)))" "$(board_y $((row * 40 + 20)))"
  sleep 0.3
  shot after
  board_crop before b
  board_crop after a
  [ "$(differ b a)" -gt 0 ] && { moved=$cell; break; }
done
[ -n "$moved" ] || fail "$WM: no click moved a tile"
pass "$WM: a click on $moved slides a tile"

drag_strip "$(strip_at $(strip_offset 3 "$BOARD_W" "$BOARD_H"))" 15 -9
expect_exact_layout "after a drag by 15 -9"
[ "$(geometry_of "$BOARD_ID" | cut -d' ' -f1,2)" = "75 56" ] || fail "$WM: the board stands at $(geometry_of "$BOARD_ID") after a drag by 15 -9"
drag_strip "$(strip_at $(strip_offset 3 "$BOARD_W" "$BOARD_H"))" -15 9
# xfwm4 keeps 29 pixels of a window it moves right of the left edge: the
# outer left strip cannot go back to x = 12 (12 + 16 < 29) and stands at 13,
# so the game moves the cluster a pixel right to keep it whole.
back_at="60 65"
case $WM in xfwm4*) back_at="61 65" ;; esac
expect_exact_layout "after the drag back"
[ "$(geometry_of "$BOARD_ID" | cut -d' ' -f1,2)" = "$back_at" ] || fail "$WM: the board stands at $(geometry_of "$BOARD_ID") after the drag back"
pass "$WM: a drag by 15 -9 and back moves the cluster whole"

drags_past_edges_by_bars
expect_exact_layout "after the drags past the edges"

xdotool key --window "$BOARD_ID" Return
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "$WM: the game exited with status $GAME_STATUS"
pass "$WM: Enter ends the game"
