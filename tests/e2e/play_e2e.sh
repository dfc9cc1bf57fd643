#!/usr/bin/env bash
# The real game under its own Xvfb, played with xdotool as a player would and
# checked by screenshots and window geometry; with a window manager, also
# its view of the game: focus, activation, drags past the screen's edges.
# Usage: play_e2e.sh <vexmo> <x11probe> <reference dir> [none|openbox|mutter]
set -u
VEXMO=$1
X11PROBE=$2
REF=$3
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"

expect_layout_around_board() {
  local strips expected
  strips=$(windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $2, $3, $4, $5}' | sort)
  expected=$(strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" | sort)
  [ "$strips" = "$expected" ] || fail "strips at: $(echo "$strips" | tr '\n' ';') expected: $(echo "$expected" | tr '\n' ';')"
}

# windows_become <list>: polls until the windows stand as listed, up to 10 s.
windows_become() {
  local deadline=$((SECONDS + 10))
  until [ "$(windows)" = "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

open_menu_at() {
  click "$1" "$2" 3
  for _ in $(seq 40); do
    [ -n "$(popups)" ] && break
    sleep 0.05
  done
  read -r _ mx my _ _ < <(popups | head -n1)
  [ "${mx:-}" = "$1" ] && [ "${my:-}" = "$2" ] || fail "menu at ${mx:-none},${my:-none}, clicked at $1,$2"
}

start_xvfb
start_wm "${4:-none}"
# Mutter's shadows fall on the board's and the panel's edges on screen.
[ "$WM" = mutter ] && WINDOW_PIXELS=1

# ---- first start --------------------------------------------------------------
start_game
catch_solved
wait_windows 8
find_board
[ "$BOARD_W" -eq 200 ] && [ "$BOARD_H" -eq 160 ] || fail "first board is ${BOARD_W}x${BOARD_H}"
expect_layout_around_board
pass "eight windows: a 200 x 160 board with the panel and six strips around it"

wait_solved_then_mixed
board_crop solved solved_board
board_crop mixed first_board
[ "$(differ solved_board first_board)" -gt 0 ] || fail "the shuffle left the board as it was"
[ -n "${E2E_SCREENSHOT:-}" ] && cp "$WORK/solved.png" "$E2E_SCREENSHOT"
pass "the board appears solved with its marquee, then shuffled"

panel_crop mixed panel_before
expect_same panel_before "$REF/panel_moves_0.png" || fail "the panel does not read 0 moves after the shuffle"

# board_changes_within <seconds>: polls until the board differs from the
# "before" shot; false when it stays the same that long.
board_changes_within() {
  local deadline=$((SECONDS + $1))
  board_crop before b
  while :; do
    shot after
    board_crop after a
    [ "$(differ b a)" -gt 0 ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The cells that differ between the "before" and "after" shots, "col row" each.
changed_cells() {
  local r c
  changed=()
  for r in 0 1 2 3; do
    for c in 0 1 2 3; do
      cell before cb "$c" "$r"
      cell after ca "$c" "$r"
      [ "$(differ cb ca)" -gt 0 ] && changed+=("$c $r")
    done
  done
}

# A move is over when two cells changed and the hole shows the clicked tile;
# the slide draws steps in between.
move_done() {
  changed_cells
  [ "${#changed[@]}" -eq 2 ] || return 1
  hole=${changed[0]}
  [ "$hole" = "$moved" ] && hole=${changed[1]}
  read -r hc hr <<<"$hole"
  cell before clicked_before "$col" "$row"
  cell after hole_after "$hc" "$hr"
  [ "$(differ clicked_before hole_after)" -eq 0 ] || return 1
  panel_crop after panel_after
  expect_same panel_after "$REF/panel_moves_1.png"
}

# Click cells in reading order until one slides: only a tile next to the
# hole moves.  A click that moves nothing is given 3 s to show a change.
moved=
for row in 0 1 2 3; do
  for col in 0 1 2 3; do
    shot before
    click "$(board_x $((col * CELL_W + CELL_W / 2)))" "$(board_y $((row * CELL_H + CELL_H / 2)))"
    if board_changes_within 3; then moved="$col $row"; break 2; fi
  done
done
[ -n "$moved" ] || fail "no click moved a tile"
read -r col row <<<"$moved"
deadline=$((SECONDS + 10))
until move_done || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.05
  shot after
done
changed_cells
[ "${#changed[@]}" -eq 2 ] || fail "a move changed ${#changed[@]} cells: ${changed[*]}"
hole=${changed[0]}
[ "$hole" = "$moved" ] && hole=${changed[1]}
read -r hc hr <<<"$hole"
[ $(( (hc - col) * (hc - col) + (hr - row) * (hr - row) )) -eq 1 ] || fail "cell $moved moved to $hole"
cell before clicked_before "$col" "$row"
cell after hole_after "$hc" "$hr"
[ "$(differ clicked_before hole_after)" -eq 0 ] || fail "the hole does not show the clicked tile"
panel_crop after panel_after
expect_same panel_after "$REF/panel_moves_1.png" || fail "the panel does not read 1 move"
pass "clicking the tile at $moved slides it into the hole at $hole and the counter reads 1"

# Every strip drags the whole group by exactly the mouse's way, and back.
before=$(windows)
for strip in $(echo "$before" | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $1}'); do
  read -r _ sx sy sw sh < <(echo "$before" | grep "^$strip ")
  xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2)) mousedown 1 mousemove_relative -- 15 -7
  sleep 0.2
  xdotool mouseup 1
  expected=$(echo "$before" | awk '{print $1, $2 + 15, $3 - 7, $4, $5}')
  windows_become "$expected" || fail "dragging $strip by (+15, -7) gave: $(windows | tr '\n' ';')"
  xdotool mousedown 1 mousemove_relative -- -15 7
  sleep 0.2
  xdotool mouseup 1
  windows_become "$before" || fail "dragging $strip back did not restore the windows"
done
xdotool mousemove 5 5
sleep 0.1
[ "$(windows)" = "$before" ] || fail "moving the mouse without a press moved windows"
pass "dragging any strip by (+15, -7) moves all eight windows by exactly that, and back"

if [ "$WM" != none ]; then
  expect_board_focused "after start-up"
  expect_no_sync_protocol
  expect_activation_focuses_board
  drags_past_the_edges
fi

# The menu opens with its corner at the click; "Game" > "Tower".
open_menu_at $((BOARD_X + 120)) $((BOARD_Y + 70))
tower=$(layout_index Tower) || exit 1
point_at_layout "$tower"
catch_solved
xdotool key Return
for _ in $(seq 300); do
  sleep 0.1
  find_board
  [ "$BOARD_W" -eq 150 ] && [ "$BOARD_H" -eq 240 ] && break
done
[ "$BOARD_W" -eq 150 ] && [ "$BOARD_H" -eq 240 ] || fail "after \"Tower\" the board is ${BOARD_W}x${BOARD_H}"
expect_layout_around_board
pass "a right click opens the menu at the click; \"Tower\" gives a 150 x 240 board with the strips around it"

wait_solved_then_mixed
open_menu_at $((BOARD_X + 30)) $((BOARD_Y + 30))
xdotool key Down Return
wait_windows 9
about=$(windows | grep -v -F "$(echo "$before" | cut -d' ' -f1)" | head -n1)
read -r _ ax ay aw ah <<<"$about"
click $((ax + aw / 2)) $((ay + ah - 12))
wait_windows 8
pass "\"About...\" opens the About box and a click closes it"

xdotool windowfocus --sync "$BOARD_ID" key Escape
sleep 0.3
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape ended the game"
wait_windows 8
xdotool key Return
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "Escape does nothing; Enter on the board ends the game with status 0"

# ---- second start -------------------------------------------------------------
start_game_shuffled
board_crop mixed second_board
[ "$(differ first_board second_board)" -eq 0 ] || fail "two starts gave different first boards"
pass "two starts give bit-identical first boards"

# Any of the eight windows: a strip on a bare server, the panel under
# openbox, the board under mutter.
case $WM in
  openbox) target=$PANEL_ID; what="the panel" ;;
  mutter) target=$BOARD_ID; what="the board" ;;
  *) target=$(windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $1}' | head -n1)
     what="a strip" ;;
esac
"$X11PROBE" close "$target"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "closing $what through the window manager's close request ends the game with status 0"

# ---- third start: the keyboard reaches the board without a click -------------
start_game_shuffled
xdotool key Return
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "Enter right after start-up ends the game with status 0"
