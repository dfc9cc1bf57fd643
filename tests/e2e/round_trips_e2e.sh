#!/usr/bin/env bash
# How often the game waits for the X server while the pointer moves, counted
# by a preloaded library.  "hover": 200 moves over the board wait for no
# reply at all (a query of the server per move fails).  "drag": a 100-step
# strip drag, a step every 10 ms as a mouse sends them, waits for at most
# one reply per step, press and release included (a drag that waits for the
# server several times a step, and so lags behind the hand on a slow
# display, fails), and ends with the game where the pointer put it, its
# footprint whole.
# Usage: round_trips_e2e.sh <vexmo> <x11probe> <reply_counter.so> hover|drag
set -u
VEXMO=$1
X11PROBE=$2
COUNTER=$3
WHAT=$4
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb
export REPLY_COUNT_FILE=$WORK/replies
LD_PRELOAD=$COUNTER start_game_shuffled

case $WHAT in
  hover)
    # The toolkit asks the server about the scrolling devices each time the
    # pointer enters the window (a reply per device): the pointer is on the
    # board before the count starts.
    entered=$(replies_during xdotool mousemove "$(board_x 5)" "$(board_y 5)") || exit 1
    hovered=$(replies_during hover_moves 200) || exit 1
    [ "$hovered" -eq 0 ] || fail "200 pointer moves over the board waited for $hovered replies"
    pass "200 pointer moves over the board wait for no reply (entering the window waited for $entered)"
    ;;
  drag)
    read -r x0 y0 _ _ <<<"$(game_window)"
    read -r before _ <<<"$(game_counts)"
    press_strip 4
    # Steps sent at once reach the toolkit together, and it merges them.
    steps 100 2 1 0.01
    wait_window_at $((x0 + 200)) $((y0 + 100)) "a 100-step drag by (2, 1) each"
    xdotool mouseup 1
    read -r after _ <<<"$(game_counts)"
    dragged=$((after - before))
    [ "$dragged" -le 100 ] || fail "a 100-step strip drag waited for $dragged replies"
    expect_footprint "after a 100-step drag"
    pass "a 100-step strip drag waits for $dragged replies and moves the whole game with the pointer"
    ;;
  *) fail "round_trips_e2e.sh: hover or drag, not $WHAT" ;;
esac
