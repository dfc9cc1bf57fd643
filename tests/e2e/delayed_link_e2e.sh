#!/usr/bin/env bash
# The game on a display whose every message takes 5 ms each way (a
# forwarder of ours between the game and the server), as over a slow
# network: after a 40-step strip drag the game stands exactly where the
# drag put it and stays there, its footprint whole (a step lost while
# earlier ones are on their way, a late answer of the server taken for a
# newer place, or a picture left behind, fails).  How many replies a drag step waits for is counted by
# round_trips_e2e.sh; how long the board takes to get there over this link
# is a figure of scripts/measure.sh, not of this test.
# Usage: delayed_link_e2e.sh <vexmo> <x11probe> <first display> <last display>
set -u
VEXMO=$1
X11PROBE=$2
FIRST_LINK_DISPLAY=$3
LAST_LINK_DISPLAY=$4
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb
python3 "$(dirname "$0")/delay_link.py" "/tmp/.X11-unix/X${DISPLAY#:}" "$FIRST_LINK_DISPLAY" "$LAST_LINK_DISPLAY" 5 \
  >"$WORK/link" 2>"$WORK/link.log" &
LINK_PID=$!
trap 'end_process "$LINK_PID"; cleanup' EXIT
for _ in $(seq 100); do [ -s "$WORK/link" ] && break; sleep 0.05; done
[ -s "$WORK/link" ] || fail "the delaying link did not start: $(cat "$WORK/link.log")"
# A link that carries bytes carries no file descriptors, as no remote display
# does: the toolkit's shared-memory pictures, which need one, stay off.
QT_XCB_NO_MITSHM=1 DISPLAY=127.0.0.1:$(head -n1 "$WORK/link") start_game
catch_solved
# Start-up itself waits for the server a few hundred times.
FIND_BOARD_SECONDS=50 find_board
wait_solved_then_mixed

read -r x0 y0 _ _ <<<"$(game_window)"
press_strip 3
# A step every 10 ms, as a mouse sends them: each move is still on its way
# when the next is asked for (steps sent at once reach the toolkit together,
# and it merges them into one move).
steps 40 3 2 0.01
xdotool mouseup 1
wait_window_at $((x0 + 120)) $((y0 + 80)) "a 40-step drag by (3, 2) each over the slow link"
expect_footprint "after the drag over the slow link"
# Where the drag put it, the game stays: the footprint's look came after
# every reply to the drag's moves.
[ "$(game_window | cut -d' ' -f1,2)" = "$((x0 + 120)) $((y0 + 80))" ] ||
  fail "after the drag the game went on to $(game_window)"
pass "over a link with 5 ms each way the game stands where a 40-step drag put it, its footprint whole"
