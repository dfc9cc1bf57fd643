#!/usr/bin/env bash
# How often the game waits for the X server while the pointer moves: 200
# moves over the board and a 100-step strip drag, counted by a preloaded
# library, must stay within 10 and 150 replies; and the cluster must stay
# whole after the drag.
# Usage: round_trips_e2e.sh <vexmo> <x11probe> <reply_counter.so>
set -u
VEXMO=$1
X11PROBE=$2
COUNTER=$3
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb
export REPLY_COUNT_FILE=$WORK/replies
LD_PRELOAD=$COUNTER start_game
catch_solved
wait_windows 8
find_board
wait_solved_then_mixed

before=$(replies_waited)
hover_moves 200
hovered=$(( $(replies_waited) - before ))
[ "$hovered" -le 10 ] || fail "200 pointer moves over the board waited for $hovered replies"
pass "200 pointer moves over the board wait for $hovered replies"

strip=$(strip_at $(strip_offset 4 "$BOARD_W" "$BOARD_H"))
[ -n "$strip" ] || fail "no outer left strip"
read -r x0 y0 _ _ <<<"$(geometry_of "$BOARD_ID")"
before=$(replies_waited)
press_strip "$strip"
steps 100 2 1
wait_board_at $((x0 + 200)) $((y0 + 100))
xdotool mouseup 1
dragged=$(( $(replies_waited) - before ))
[ "$dragged" -le 150 ] || fail "a 100-step strip drag waited for $dragged replies"
held=$(expect_cluster_whole "after a 100-step drag") || exit 1
[ "$held" -eq 0 ] || fail "$held windows not around the board after the drag"
pass "a 100-step strip drag waits for $dragged replies and moves the whole cluster"
