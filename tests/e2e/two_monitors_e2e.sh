#!/usr/bin/env bash
# Two monitors side by side on one X screen, the second at 2x
# (QT_SCREEN_SCALE_FACTORS).  A strip drag takes the game across onto the
# second and back: at every step the cluster stands whole at one scale and
# the board follows the pointer; where the board goes over to the other
# monitor the cluster changes scale around the board's centre; back on the
# first the game stands where it started.  On the bare server, clicks slide
# the tile clicked and the menu opens at the cursor on both monitors.
# Usage: two_monitors_e2e.sh <vexmo> <x11probe> [window manager]
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/pointer_lib.sh"

start_xvfb 2048x768x24
SCREEN_W=2048
xrandr --setmonitor one 1024/270x768/203+0+0 screen >/dev/null || fail "xrandr --setmonitor one failed"
xrandr --setmonitor two 1024/270x768/203+1024+0 none >/dev/null || fail "xrandr --setmonitor two failed"
start_wm "${3:-none}"

# board_of_size <w> <h>: sets BOARD_* and PANEL_* from the windows' sizes.
board_of_size() {
  local list
  list=$(windows)
  read -r BOARD_ID BOARD_X BOARD_Y BOARD_W BOARD_H <<<"$(awk -v w="$1" -v h="$2" '$4 == w && $5 == h' <<<"$list")"
  read -r PANEL_ID PANEL_X PANEL_Y PANEL_W PANEL_H <<<"$(awk -v x="$BOARD_X" -v b="$BOARD_ID" '$2 == x && $1 != b' <<<"$list")"
  [ -n "$BOARD_ID" ] && [ -n "$PANEL_ID" ] || fail "no ${1}x$2 board with its panel among: $(tr '\n' ';' <<<"$list")"
}

# click_slides <scale>: clicks cells until a tile slides; the clicked cell
# must be one of the two that change.
click_slides() {
  local s=$1 col row c r changed cell_at
  for cell in "0 0" "1 0" "2 0" "3 0" "0 1" "3 1" "0 2" "3 2" "0 3" "1 3" "2 3" "3 3"; do
    read -r col row <<<"$cell"
    grab "$BOARD_ID" before
    click $((BOARD_X + s * (1 + col * CELL_W + CELL_W / 2))) $((BOARD_Y + s * (1 + row * CELL_H + CELL_H / 2)))
    sleep 0.3
    grab "$BOARD_ID" after
    [ "$(differ before after)" -gt 0 ] || continue
    changed=
    for r in 0 1 2 3; do
      for c in 0 1 2 3; do
        cell_at=($((s * (1 + c * CELL_W))) $((s * (1 + r * CELL_H))) $(((CELL_W - 2) * s)) $(((CELL_H - 2) * s)))
        crop before cb "${cell_at[@]}"
        crop after ca "${cell_at[@]}"
        [ "$(differ cb ca)" -gt 0 ] && changed="$changed;$c $r"
      done
    done
    grep -q ";$col $row" <<<"$changed" || fail "${s}x: a click on cell $col $row changed cells$changed"
    pass "${s}x: a click on cell $col $row slides that tile"
    return 0
  done
  fail "${s}x: no click slid a tile"
}

# shows_doubled <id> <name>: the window shows exactly the 1x picture <name>
# (grabbed before the drag) with every pixel doubled; fails after 3 s.
shows_doubled() {
  "$X11PROBE" double "$WORK/$2.png" "$WORK/$2.doubled.png"
  for _ in $(seq 60); do
    grab "$1" "$2.now"
    [ "$(differ "$2.doubled" "$2.now")" = 0 ] && return 0
    sleep 0.05
  done
  fail "2x: the $2 on the second monitor differs from its 1x picture doubled in $(differ "$2.doubled" "$2.now") pixels"
}

menu_at_cursor() {
  local x=$1 y=$2 mx my
  click "$x" "$y" 3
  for _ in $(seq 40); do [ -n "$(popups)" ] && break; sleep 0.05; done
  read -r _ mx my _ _ < <(popups | head -n1)
  [ "${mx:-} ${my:-}" = "$x $y" ] || fail "$3: the menu opened at ${mx:-none} ${my:-none}, the right click was at $x $y"
  xdotool key Escape
  for _ in $(seq 40); do [ -z "$(popups)" ] && break; sleep 0.05; done
  pass "$3: the menu opens where the right click was"
}

QT_SCREEN_SCALE_FACTORS="one=1;two=2" start_game
catch_solved
wait_windows 8
find_board
WINDOW_PIXELS=1
wait_solved_then_mixed
# Clicks and the menu go by the game's own mapping of the pointer, the same
# under any window manager: they are played on the bare server.
if [ "$WM" = none ]; then
  click_slides 1
  menu_at_cursor $((BOARD_X + 120)) $((BOARD_Y + 60)) "the first monitor"
fi

# cluster_now: sets BOARD_*, PANEL_* and SCALE (1 or 2, from the board's
# width) once every window stands where the layout puts it around the board
# at that scale; fails after 3 s.
cluster_now() {
  local list expected actual
  for _ in $(seq 60); do
    list=$(windows)
    read -r _ BOARD_X BOARD_Y BOARD_W BOARD_H <<<"$(awk -v b="$BOARD_ID" '$1 == b' <<<"$list")"
    read -r _ PANEL_X PANEL_Y PANEL_W PANEL_H <<<"$(awk -v p="$PANEL_ID" '$1 == p' <<<"$list")"
    SCALE=$((BOARD_W / 200))
    expected=$(strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" "$SCALE" | sort)
    actual=$(awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $2, $3, $4, $5}' <<<"$list" | sort)
    [ "$actual" = "$expected" ] && [ "$PANEL_X $PANEL_Y" = "$BOARD_X $((BOARD_Y + BOARD_H + PANEL_GAP * SCALE))" ] &&
      return 0
    sleep 0.05
  done
  fail "the cluster is not whole at one scale: $(tr '\n' ';' <<<"$list")"
}

# drag_across <dx> <steps>: with the button down on a strip, moves the
# pointer dx at a time and checks each step: the board follows the pointer
# exactly (at 2x within a pixel, as windows there stand on a 2-pixel grid),
# or, where it goes over to the other monitor, keeps its centre (within a
# pixel) while the cluster changes scale.  Counts the changes in CHANGES.
drag_across() {
  local dx=$1 ax=$BOARD_X ay=$BOARD_Y moved=0 s cx cy ncx ncy
  CHANGES=0
  for _ in $(seq "$2"); do
    s=$SCALE
    cx=$((BOARD_X + BOARD_W / 2)) cy=$((BOARD_Y + BOARD_H / 2))
    xdotool mousemove_relative -- "$dx" 0
    moved=$((moved + dx))
    board_moves_x_from "$BOARD_X"
    cluster_now
    if [ "$SCALE" -eq "$s" ]; then
      [ "$BOARD_Y" -eq "$ay" ] && [ $((BOARD_X - ax - moved)) -ge $((1 - s)) ] && [ $((BOARD_X - ax - moved)) -le $((s - 1)) ] ||
        fail "the pointer moved $moved from where the board stood at $ax $ay, and the board is at $BOARD_X $BOARD_Y (${s}x)"
    else
      CHANGES=$((CHANGES + 1))
      ncx=$((BOARD_X + BOARD_W / 2)) ncy=$((BOARD_Y + BOARD_H / 2))
      near_by $((ncx - cx - dx)) $((ncy - cy)) ||
        fail "going from ${s}x to ${SCALE}x the board's centre went from $cx $cy to $ncx $ncy (the step was $dx)"
      ax=$BOARD_X ay=$BOARD_Y moved=0
    fi
  done
}

# near_by <dx> <dy>: both within a pixel of 0.
near_by() { [ "$1" -ge -1 ] && [ "$1" -le 1 ] && [ "$2" -ge -1 ] && [ "$2" -le 1 ]; }

# board_moves_x_from <x>: waits until the board's left edge is elsewhere.
board_moves_x_from() {
  for _ in $(seq 60); do [ "$(geometry_of "$BOARD_ID" | cut -d' ' -f1)" != "$1" ] && return 0; sleep 0.05; done
}

# drag_right_strip <n> <dx>: presses the right inner strip in its middle,
# moves the pointer n times by dx to the right and lets go.
drag_right_strip() {
  local x y w h
  read -r x y w h <<<"$(geometry_of "$(strip_at $((BOARD_W + 8)) 0)")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
  for _ in $(seq "$1"); do
    xdotool mousemove_relative -- "$2" 0
    sleep 0.05
  done
  xdotool mouseup 1
}

# xfwm4 holds a window back from the monitors' edge as from the screen's: a
# drag that takes the outer strip across ends with the game whole around
# where xfwm4 keeps it, every window at its size for the first monitor.
if [ "$WM" = xfwm4 ]; then
  board_of_size 200 160
  drag_right_strip 46 16
  sleep 1
  cluster_now
  [ "$SCALE" -eq 1 ] && [ $((BOARD_X + BOARD_W + 2 * (SIDE_GAP + SIDE_W))) -le 1024 ] ||
    fail "after a drag to the monitors' edge the board stands at $BOARD_X $BOARD_Y (${SCALE}x): $(windows | tr '\n' ';')"
  pass "xfwm4: a drag to the monitors' edge ends with the game whole on the first monitor, at its board $BOARD_X $BOARD_Y"
  exit 0
fi

# Near the edge in one move, then across in steps until every window stands
# on the second monitor, and back.
board_of_size 200 160
grab "$BOARD_ID" board
grab "$PANEL_ID" panel
start_place="$BOARD_X $BOARD_Y"
strip=$(strip_at $((BOARD_W + 8)) 0)
read -r x y w h <<<"$(geometry_of "$strip")"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
# Down far enough that the cluster at 2x stands whole on the screen.
near=$((1024 - 40 - BOARD_W - BOARD_X))
down=200
xdotool mousemove_relative -- "$near" "$down"
board_moves_x_from "$BOARD_X"
cluster_now
[ "$BOARD_X $BOARD_Y" = "$((${start_place% *} + near)) $((${start_place#* } + down))" ] ||
  fail "the drag towards the edge left the board at $BOARD_X $BOARD_Y"
drag_across 45 12
[ "$CHANGES" -eq 1 ] || fail "going right the cluster changed scale $CHANGES times, not once"
[ "$SCALE" -eq 2 ] || fail "after the drag right the cluster is at ${SCALE}x"
xdotool mouseup 1
[ "$(windows | awk '$2 < 1024' | wc -l)" -eq 0 ] || fail "windows left on the first monitor: $(windows | tr '\n' ';')"
pass "a drag across the monitors' edge moves the board step for step and changes its scale once, around its centre"
board_of_size 400 320
expected=$(strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" 2 | sort)
actual=$(windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $2, $3, $4, $5}' | sort)
[ "$actual" = "$expected" ] || fail "2x: strips at $(tr '\n' ';' <<<"$actual"), expected $(tr '\n' ';' <<<"$expected")"
[ "$PANEL_Y" -eq $((BOARD_Y + BOARD_H + 12)) ] || fail "2x: the panel stands at $PANEL_X $PANEL_Y under a board at $BOARD_X $BOARD_Y"
pass "on the second monitor the cluster forms at 2x around the board at $BOARD_X $BOARD_Y"
# What the player sees there: the board and the panel drawn at the
# monitor's scale, their 1x pictures doubled, sharp.
shows_doubled "$BOARD_ID" board
shows_doubled "$PANEL_ID" panel
pass "2x: the board and the panel on the second monitor are their 1x pictures doubled"
if [ "$WM" = none ]; then
  click_slides 2
  menu_at_cursor $((BOARD_X + 240)) $((BOARD_Y + 120)) "the second monitor"
fi

# Back the same way: the game stands where it started, within the 2x
# monitor's grid.
strip=$(strip_at $((BOARD_W + 16)) 0)
read -r x y w h <<<"$(geometry_of "$strip")"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
sleep 0.2
cluster_now
drag_across -45 12
[ "$CHANGES" -eq 1 ] || fail "going left the cluster changed scale $CHANGES times, not once"
xdotool mousemove_relative -- $((-near)) $((-down))
board_moves_x_from "$BOARD_X"
xdotool mouseup 1
cluster_now
read -r sx sy <<<"$start_place"
[ "$SCALE" -eq 1 ] && near_by $((BOARD_X - sx)) $((BOARD_Y - sy)) ||
  fail "back on the first monitor the board stands at $BOARD_X $BOARD_Y (${SCALE}x), it started at $start_place"
pass "dragged back, the game stands at 1x where it started"
