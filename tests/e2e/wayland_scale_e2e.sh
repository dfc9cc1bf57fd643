#!/usr/bin/env bash
# The game natively on Wayland on an output of a fractional scale (sway,
# output scale 1.5): it draws at a whole scale, its buffers at scale 2 and
# never through the compositor's fractional scales (the toolkit drawing the
# game at 1.5, strokes of uneven width, fails); on the screen it stands at
# the output's size, 1.5 times the layout's, and a click on the tile next to
# the hole slides that tile into it (a click mapped by the wrong scale acts
# on another cell, or on none).
# Usage: wayland_scale_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
DESKTOP=wayland-sway
TESTS=$(cd "$(dirname "$0")" && pwd)
TOOLS=$(dirname "$X11PROBE")
. "$TESTS/e2e_lib.sh"
. "$TESTS/desktop_lib.sh"
load_desktop "$DESKTOP"
. "$TESTS/one_window_checks.sh"

SWAY_OUTPUT_SCALE=1.5
desk_start "$DESKTOP"
read_screen
# The toolkit's Wayland requests go to the game's log.
GAME_ENV+=(WAYLAND_DEBUG=1)
start_the_game

# The game at 1.5 times the layout's size, its shuffle over: the solved
# board's marquee gone, and the board still for two seconds and three looks.
# Within a pixel: the compositor rounds the scaled window's edges.
scaled() { echo $(($1 * 3 / 2)); }
want="$(scaled "$CLUSTER_W") x $(scaled "$CLUSTER_H")"
near() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }
deadline=$((SECONDS + 60)) looks=0 still_since=$SECONDS fx= fy= fw= fh=
while :; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no still game of $want on the screen; the last screenshot: ${fw:-?} x ${fh:-?}"
  game_alive
  shot_as now
  box=$(footprint_box now) || continue
  read -r fx fy fw fh <<<"$box"
  if ! near "$fw" "$(scaled "$CLUSTER_W")" || ! near "$fh" "$(scaled "$CLUSTER_H")"; then
    looks=0
    sleep 0.1
    continue
  fi
  BX=$((fx + $(scaled "$BOARD_IN_X"))) BY=$((fy + $(scaled "$BOARD_IN_Y")))
  crop now board_now "$BX" "$BY" "$(scaled 200)" "$(scaled 160)"
  marquee=$(red_pixels "$WORK/now.png" "$BX" $((BY + $(scaled $((160 + PANEL_GAP))))) "$(scaled 141)" "$(scaled 48)")
  if [ "$marquee" != 0 ]; then
    looks=0
  elif [ "$looks" -gt 0 ] && [ "$(differ board_now board_still)" = 0 ]; then
    looks=$((looks + 1))
    [ "$looks" -ge 3 ] && [ $((SECONDS - still_since)) -ge 2 ] && break
  else
    mv "$WORK/board_now.png" "$WORK/board_still.png"
    looks=1 still_since=$SECONDS
  fi
  sleep 0.1
done
pass "$DESKTOP at 1.5: the game stands at $fw x $fh, 1.5 times the layout's $CLUSTER_W x $CLUSTER_H"

scales=$(grep -o 'set_buffer_scale([0-9]*)' "$WORK/game.log" | sort -u | tr '\n' ' ')
[ "$scales" = "set_buffer_scale(2) " ] || fail "the game's buffers took the scales: ${scales:-none}, not 2 alone"
fractional=$(grep -c 'get_fractional_scale(' "$WORK/game.log")
[ "$fractional" = 0 ] || fail "the game asked for the compositor's fractional scale $fractional times"
pass "$DESKTOP at 1.5: the game draws at scale 2, never at a fraction"

# hole_at <shot>: the board's one hole at the output's scale.
hole_at() { hole_cell "$1" "$BX" "$BY" "$(scaled 200)" "$(scaled 160)"; }
hole=$(hole_at now) || fail "no single hole on the board: $(hole_at now | tr '\n' ';')"
read -r hc hr <<<"$hole"
col=$((hc > 0 ? hc - 1 : hc + 1)) row=$hr
x=$((BX + $(scaled $((1 + col * CELL_W + CELL_W / 2))))) y=$((BY + $(scaled $((1 + row * CELL_H + CELL_H / 2)))))
desk_pointer "move $x $y" "pause 8" "press left" "pause 8" "release left" "pause 8" "$(park_line)"
deadline=$((SECONDS + 10))
until [ "$(hole_at now)" = "$col $row" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "a click at ($x, $y) on the tile at cell $col $row left the hole at $(hole_at now), not $col $row"
  sleep 0.1
  shot_as now
done
pass "$DESKTOP at 1.5: a click on the tile at cell $col $row slides it into the hole at $hole"
