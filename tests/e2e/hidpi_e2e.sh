#!/usr/bin/env bash
# The game on a 2x screen (QT_SCALE_FACTOR=2): the board on the screen is
# exactly the 1x board picture with every pixel doubled, and so is the
# panel, its text included (a smoothed or blurred picture, text drawn at 1x
# and stretched, or a picture at the wrong size fails); the footprint is
# the eight areas at twice the layout's distances.  A fractional factor,
# however it is set (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi),
# gives exactly the picture of the nearest whole one (a window scaled by
# 1.5, with strokes of uneven width, fails).  The first board of every start
# is the same, so the 1x run gives the picture to compare with.
# Usage: hidpi_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

# run_at <scale> <name> [VARIABLE=value...]: the first shuffled board and
# the panel as the screen shows them, and the footprint checked at that
# scale; the variables set the factor (QT_SCALE_FACTOR=<scale> unless told).
run_at() {
  SCALE=$1
  local name=$2
  shift 2
  [ $# -gt 0 ] || set -- QT_SCALE_FACTOR="$SCALE"
  env "$@" "$VEXMO" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  catch_solved
  find_board
  [ "$BOARD_W $BOARD_H" = "$((200 * SCALE)) $((160 * SCALE))" ] ||
    fail "${SCALE}x: the first board is ${BOARD_W}x$BOARD_H"
  wait_solved_then_mixed
  board_crop mixed "$name.board"
  panel_crop mixed "$name.panel"
  expect_footprint "${SCALE}x"
  "$X11PROBE" close "$WIN_ID"
  wait_game_exit
  [ "$GAME_STATUS" -eq 0 ] || fail "${SCALE}x: the game exited with status $GAME_STATUS"
}

colours() { "$X11PROBE" colours "$WORK/$1.png"; }
size() { "$X11PROBE" size "$WORK/$1.png"; }

start_xvfb
grab root desktop
run_at 1 one
run_at 2 two
pass "2x: the panel and the strips stand around the board at twice the layout's distances, the desktop between them"

# The board: every pixel of the 1x picture doubled, border included.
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

# A fractional factor, however it is set, gives the picture of the nearest
# whole one, pixel for pixel.
for c in "1 QT_SCALE_FACTOR=1.25" "2 QT_SCALE_FACTOR=1.5" "2 QT_SCALE_FACTOR=1.75" "2 QT_SCREEN_SCALE_FACTORS=1.5" "2 Xft.dpi=144"; do
  read -r whole setting <<<"$c"
  case $setting in
    Xft.dpi=*) echo "Xft.dpi: ${setting#*=}" | xrdb -merge; set -- QT_QPA_PLATFORM=xcb ;;
    *) set -- "$setting" ;;
  esac
  run_at "$whole" fractional "$@"
  [ "$setting" = "${setting#Xft}" ] || xrdb -remove
  [ "$whole" = 1 ] && ref=one || ref=two
  [ "$(differ fractional.board "$ref.board")" = 0 ] ||
    fail "$setting: the board differs from the ${whole}x board in $(differ fractional.board "$ref.board") pixels"
  [ "$(differ fractional.panel "$ref.panel")" = 0 ] ||
    fail "$setting: the panel differs from the ${whole}x panel in $(differ fractional.panel "$ref.panel") pixels"
  pass "$setting: the game is exactly its ${whole}x picture"
done
