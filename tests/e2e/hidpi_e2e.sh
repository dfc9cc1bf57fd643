#!/usr/bin/env bash
# The game on a 2x screen (QT_SCALE_FACTOR=2): the board's pixels on screen
# are exactly the board picture doubled, with no blur; so are the panel's,
# its text included, which stays as sharp as at 1x; the layout's rules hold
# in device pixels scaled by two.  The first board of every start is the same, so the 1x run
# gives the picture to compare with.
# Usage: hidpi_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

# run_at <factor> <name>: the first shuffled board and the panel as the
# windows show them, in device pixels; leaves BOARD_* and PANEL_* set.
run_at() {
  local factor=$1 name=$2 list
  QT_SCALE_FACTOR=$factor start_game
  catch_solved
  wait_windows 8
  for _ in $(seq 400); do
    list=$(windows)
    read -r BOARD_ID BOARD_X BOARD_Y BOARD_W BOARD_H <<<"$(awk -v w=$((200 * factor)) -v h=$((160 * factor)) \
      '$4 == w && $5 == h' <<<"$list")"
    [ -n "$BOARD_ID" ] && break
    sleep 0.05
  done
  [ -n "$BOARD_ID" ] || fail "${factor}x: no $((200 * factor)) x $((160 * factor)) board among: $(tr '\n' ';' <<<"$list")"
  read -r PANEL_ID PANEL_X PANEL_Y PANEL_W PANEL_H <<<"$(awk -v x="$BOARD_X" -v b="$BOARD_ID" \
    '$2 == x && $1 != b && $4 > 32' <<<"$list")"
  wait_solved_then_mixed
  grab "$BOARD_ID" "$name.board"
  grab "$PANEL_ID" "$name.panel"
  LAYOUT=$(awk -v b="$BOARD_ID" '$1 != b {print $2, $3, $4, $5}' <<<"$list" | sort)
  "$X11PROBE" close "$BOARD_ID"
  wait_game_exit
  [ "$GAME_STATUS" -eq 0 ] || fail "${factor}x: the game exited with status $GAME_STATUS"
}

colours() { "$X11PROBE" colours "$WORK/$1.png"; }
size() { "$X11PROBE" size "$WORK/$1.png"; }

start_xvfb
run_at 1 one
run_at 2 two

# The board: every pixel of the 1x window doubled, border included.
"$X11PROBE" double "$WORK/one.board.png" "$WORK/one_doubled.png"
[ "$(differ one_doubled two.board)" = 0 ] ||
  fail "the 2x board differs from the 1x board doubled in $(differ one_doubled two.board) pixels"
pass "2x: the board on screen is exactly the 1x board picture doubled"

# The panel, its text included: every pixel doubled, so no blur and no
# colour that the 1x panel lacks.
"$X11PROBE" double "$WORK/one.panel.png" "$WORK/one_panel_doubled.png"
[ "$(size two.panel)" = "$(size one_panel_doubled)" ] || fail "the 2x panel is $(size two.panel)"
new=$(comm -13 <(colours one.panel) <(colours two.panel))
[ -z "$new" ] || fail "the 2x panel has colours the 1x one has not (blur): $(tr '\n' ' ' <<<"$new")"
[ "$(differ one_panel_doubled two.panel)" = 0 ] ||
  fail "the 2x panel differs from the 1x panel doubled in $(differ one_panel_doubled two.panel) pixels"
pass "2x: the panel and its text are exactly the 1x panel doubled, as sharp"

# The layout's rules in device pixels: every distance doubled.
expected=$({
  echo "$BOARD_X $((BOARD_Y + BOARD_H + 12)) $PANEL_W $PANEL_H"
  strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" 2
} | sort)
[ "$LAYOUT" = "$expected" ] || fail "2x layout: $(tr '\n' ';' <<<"$LAYOUT") expected: $(tr '\n' ';' <<<"$expected")"
pass "2x: the panel and the strips stand around the board at twice the layout's distances"
