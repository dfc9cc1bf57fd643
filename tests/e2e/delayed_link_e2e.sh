#!/usr/bin/env bash
# The game on a display whose every message takes 5 ms each way (a
# forwarder of ours between the game and the server): after a 40-step strip
# drag the board stands exactly where the drag put it, the cluster whole
# around it, and the steps and the release together waited for at most 4
# replies (a preloaded library counts them).  Each reply costs a round trip
# of 10 ms here, so a drag that waits for the server at every step lags far
# behind the hand; how long the board takes to get there is a figure of
# scripts/measure.sh, not of this test.
# Usage: delayed_link_e2e.sh <vexmo> <x11probe> <reply_counter.so> <first display> <last display>
set -u
VEXMO=$1
X11PROBE=$2
COUNTER=$3
FIRST_LINK_DISPLAY=$4
LAST_LINK_DISPLAY=$5
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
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
export REPLY_COUNT_FILE=$WORK/replies
QT_XCB_NO_MITSHM=1 LD_PRELOAD=$COUNTER DISPLAY=127.0.0.1:$(head -n1 "$WORK/link") start_game
catch_solved
# Start-up itself waits for the server a few hundred times.
for _ in $(seq 300); do
  BOARD_ID=
  board_below_panel "$(windows)"
  [ -n "$BOARD_ID" ] && break
  sleep 0.1
done
find_board
wait_solved_then_mixed

strip=$(strip_at $((BOARD_W + 8)) 0)
[ -n "$strip" ] || fail "no strip right of the board"
read -r x0 y0 _ _ <<<"$(geometry_of "$BOARD_ID")"
press_strip "$strip"
pressed=$(replies_waited)
steps 40 3 2
xdotool mouseup 1
wait_board_at $((x0 + 120)) $((y0 + 80)) 500
waited=$(( $(replies_waited) - pressed ))
held=$(expect_cluster_whole "after the drag over the slow link") || exit 1
[ "$held" -eq 0 ] || fail "$held windows not around the board after the drag"
# Where the drag put it, the board stays.
[ "$(geometry_of "$BOARD_ID" | cut -d' ' -f1,2)" = "$((x0 + 120)) $((y0 + 80))" ] ||
  fail "after the drag the board went on to $(geometry_of "$BOARD_ID")"
[ "$waited" -le 4 ] || fail "the 40 steps and the release waited for $waited replies over the slow link"
pass "over a link with 5 ms each way the board stands where a 40-step drag put it, the cluster whole; the steps and the release waited for $waited replies"
