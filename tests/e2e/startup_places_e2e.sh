#!/usr/bin/env bash
# Start-up on a bare X server: every window of the game comes on the screen
# at the place and size the first layout gives it, and none moves or resizes
# afterwards, through the solved board and the shuffle.  Watched on the
# root window, in the order the server reports it.
# Usage: startup_places_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb
"$X11PROBE" watch-root 30 >"$WORK/root.log" &
WATCH_PID=$!
for _ in $(seq 100); do
  grep -q '^ready' "$WORK/root.log" && break
  sleep 0.05
done
grep -q '^ready' "$WORK/root.log" || fail "the root watcher did not start"

start_game_shuffled
kill "$WATCH_PID" 2>/dev/null
wait "$WATCH_PID" 2>/dev/null

# Geometry per window from its creation and configure events; a configure
# after the window's map that changes it is a jump the player sees.
jumps=$(awk '
  $1 == "create" || $1 == "configure" {
    g = $3 " " $4 " " $5 " " $6
    if (($2 in mapped) && g != geo[$2]) print $2 " mapped at " geo[$2] ", then at " g
    geo[$2] = g
  }
  $1 == "map" { mapped[$2] = 1 }
  END { n = 0; for (w in mapped) n++; print "mapped", n }' "$WORK/root.log")
mapped=$(grep '^mapped ' <<<"$jumps" | cut -d' ' -f2)
jumps=$(grep -v '^mapped ' <<<"$jumps")
[ "$mapped" -ge 8 ] || fail "only $mapped windows were mapped: $(cat "$WORK/root.log")"
[ -z "$jumps" ] || fail "windows moved after they were mapped: $jumps"
pass "all eight windows are mapped where the layout puts them and stay there through start-up"

# What the watcher saw as the windows' places is where the game shows them.
while read -r id x y w h; do
  grep -q "^configure $id $x $y $w $h\$\|^create $id $x $y $w $h\$" "$WORK/root.log" ||
    fail "window $id stands at $x $y $w $h, which the watcher never saw"
done < <(windows)
pass "the watcher saw the eight windows' places"
