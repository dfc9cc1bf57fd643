#!/usr/bin/env bash
# Start-up on a bare X server: the game maps one window, at (12, 49) and
# 296 x 246, which puts the first layout's board at (60, 65), and the window
# never moves or resizes afterwards, through the three ticks, the green
# clear, the solved board and the shuffle (a window shown before it is laid
# out, a second window, or a jump the player sees, fails); its footprint is
# whole on the solved board and after the shuffle.  Watched on the root
# window, in the order the server reports it.
# Usage: startup_places_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb
"$X11PROBE" watch-root 60 >"$WORK/root.log" &
WATCH_PID=$!
for _ in $(seq 100); do
  grep -q '^ready' "$WORK/root.log" && break
  sleep 0.05
done
grep -q '^ready' "$WORK/root.log" || fail "the root watcher did not start"

start_game_shuffled
end_process "$WATCH_PID"

# Geometry per window from its creation and configure events: where each
# mapped window stood when it was mapped, and every change after that,
# which the player sees as a jump.
awk '
  $1 == "create" || $1 == "configure" {
    g = $3 " " $4 " " $5 " " $6
    if (($2 in mapped) && g != geo[$2]) print "jump", $2, "from", geo[$2], "to", g
    geo[$2] = g
  }
  $1 == "map" && !($2 in mapped) { mapped[$2] = 1; print "mapped", $2, geo[$2] }' "$WORK/root.log" >"$WORK/places"
mapped=$(grep '^mapped ' "$WORK/places")
jumps=$(grep '^jump ' "$WORK/places")
[ "$(grep -c . <<<"$mapped")" -eq 1 ] || fail "the start-up mapped $(grep -c . <<<"$mapped") windows: $(tr '\n' ';' <<<"$mapped")"
read -r _ id geometry <<<"$mapped"
[ "$id" = "$WIN_ID" ] || fail "the window mapped ($id) is not the game's ($WIN_ID)"
[ "$geometry" = "12 49 296 246" ] || fail "the game's window was mapped at $geometry"
[ -z "$jumps" ] || fail "the game's window moved after it was mapped: $(tr '\n' ';' <<<"$jumps")"
[ "$BOARD_X $BOARD_Y $BOARD_W $BOARD_H" = "60 65 200 160" ] || fail "the board stands at $BOARD_X $BOARD_Y $BOARD_W $BOARD_H"
pass "one window, mapped at 12 49 296 246 with the board at 60 65, stays there through the start-up"

footprint_miss solved >"$WORK/miss" || fail "on the solved board: $(cat "$WORK/miss")"
footprint_miss mixed >"$WORK/miss" || fail "after the shuffle: $(cat "$WORK/miss")"
pass "the footprint is the eight areas on the solved board and after the shuffle"

# What the watcher saw last is where the game's window stands.
grep -q "^\(configure\|create\) $WIN_ID $(game_window)\$" "$WORK/root.log" ||
  fail "the game's window stands at $(game_window), which the watcher never saw"
pass "the watcher saw the window's place"
