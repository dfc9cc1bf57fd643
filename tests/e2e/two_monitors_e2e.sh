#!/usr/bin/env bash
# Two monitors side by side on one X screen, the second at 2x
# (QT_SCREEN_SCALE_FACTORS): on the first, a click slides the tile clicked
# and the menu opens at the cursor; a strip drag takes the game across onto
# the second, where the cluster forms at 2x around the board and clicks and
# the menu land where the pointer is.
# Usage: two_monitors_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"
. "$(dirname "$0")/pointer_lib.sh"

exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 2048x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
[ -s "$WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$WORK/display")"
SCREEN_W=2048
xrandr --setmonitor one 1024/270x768/203+0+0 screen >/dev/null || fail "xrandr --setmonitor one failed"
xrandr --setmonitor two 1024/270x768/203+1024+0 none >/dev/null || fail "xrandr --setmonitor two failed"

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
  local s=$1 col row c r changed
  for cell in "0 0" "1 0" "2 0" "3 0" "0 1" "3 1" "0 2" "3 2" "0 3" "1 3" "2 3" "3 3"; do
    read -r col row <<<"$cell"
    import -window "$BOARD_ID" "$WORK/before.png"
    click $((BOARD_X + s * (1 + col * CELL_W + CELL_W / 2))) $((BOARD_Y + s * (1 + row * CELL_H + CELL_H / 2)))
    sleep 0.3
    import -window "$BOARD_ID" "$WORK/after.png"
    [ "$(differ before after)" -gt 0 ] || continue
    changed=
    for r in 0 1 2 3; do
      for c in 0 1 2 3; do
        convert "$WORK/before.png" -crop "$(((CELL_W - 2) * s))x$(((CELL_H - 2) * s))+$((s * (1 + c * CELL_W)))+$((s * (1 + r * CELL_H)))" +repage "$WORK/cb.png"
        convert "$WORK/after.png" -crop "$(((CELL_W - 2) * s))x$(((CELL_H - 2) * s))+$((s * (1 + c * CELL_W)))+$((s * (1 + r * CELL_H)))" +repage "$WORK/ca.png"
        [ "$(differ cb ca)" -gt 0 ] && changed="$changed;$c $r"
      done
    done
    grep -q ";$col $row" <<<"$changed" || fail "${s}x: a click on cell $col $row changed cells$changed"
    pass "${s}x: a click on cell $col $row slides that tile"
    return 0
  done
  fail "${s}x: no click slid a tile"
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
click_slides 1
menu_at_cursor $((BOARD_X + 120)) $((BOARD_Y + 60)) "the first monitor"

# Right, until every window stands on the second monitor.  Logical pixels
# are not continuous across monitors of different scales: where the pointer
# crosses, its logical height halves and the cluster jumps up by as much, so
# the press is near the strip's top to keep the top bar on the screen.
strip=$(strip_at $((BOARD_W + 8)) 0)
read -r x y w h <<<"$(geometry_of "$strip")"
xdotool mousemove $((x + w / 2)) $((y + 5)) mousedown 1
for _ in $(seq 13); do
  xdotool mousemove_relative -- 100 0
  sleep 0.05
done
xdotool mouseup 1
for _ in $(seq 100); do
  [ "$(windows | awk '$2 < 1024' | wc -l)" -eq 0 ] && break
  sleep 0.05
done
[ "$(windows | awk '$2 < 1024' | wc -l)" -eq 0 ] || fail "windows left on the first monitor: $(windows | tr '\n' ';')"
board_of_size 400 320
expected=$(strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" 2 | sort)
actual=$(windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $2, $3, $4, $5}' | sort)
[ "$actual" = "$expected" ] || fail "2x: strips at $(tr '\n' ';' <<<"$actual"), expected $(tr '\n' ';' <<<"$expected")"
[ "$PANEL_Y" -eq $((BOARD_Y + BOARD_H + 12)) ] || fail "2x: the panel stands at $PANEL_X $PANEL_Y under a board at $BOARD_X $BOARD_Y"
pass "on the second monitor the cluster forms at 2x around the board at $BOARD_X $BOARD_Y"
click_slides 2
menu_at_cursor $((BOARD_X + 240)) $((BOARD_Y + 120)) "the second monitor"
