#!/usr/bin/env bash
# The game on a display whose every message takes 5 ms each way (a
# forwarder of ours between the game and the server): after a 40-step strip
# drag, the board stands where the drag put it within 60 ms of the release.
# Usage: delayed_link_e2e.sh <vexmo> <x11probe> <settle_probe> <first display> <last display>
set -u
VEXMO=$1
X11PROBE=$2
SETTLE_PROBE=$3
shift
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb
python3 "$(dirname "$0")/delay_link.py" "/tmp/.X11-unix/X${DISPLAY#:}" "$3" "$4" 5 >"$WORK/link" 2>"$WORK/link.log" &
LINK_PID=$!
trap 'kill "$LINK_PID" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do [ -s "$WORK/link" ] && break; sleep 0.05; done
[ -s "$WORK/link" ] || fail "the delaying link did not start: $(cat "$WORK/link.log")"
# A link that carries bytes carries no file descriptors, as no remote display
# does: the toolkit's shared-memory pictures, which need one, stay off.
QT_XCB_NO_MITSHM=1 DISPLAY=127.0.0.1:$(head -n1 "$WORK/link") start_game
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
read -r x0 y0 _ _ <<<"$(geometry_of "$BOARD_ID")"
press_strip "$strip"
"$SETTLE_PROBE" "$BOARD_ID" $((x0 + 120)) $((y0 + 80)) >"$WORK/settle" &
probe=$!
steps 40 3 2
xdotool mouseup 1
wait "$probe" || fail "after the drag: $(cat "$WORK/settle")"
ms=$(cat "$WORK/settle")
[ "$ms" -le 60 ] || fail "the board took $ms ms after the release to reach its place"
held=$(expect_cluster_whole "after the drag over the slow link") || exit 1
[ "$held" -eq 0 ] || fail "$held windows not around the board after the drag"
pass "over a link with 5 ms each way the board stands where a 40-step drag put it $ms ms after the release"
