#!/usr/bin/env bash
# Writes the end-to-end tests' reference pictures from the game as it plays
# now, on a bare Xvfb, and nothing else: the three kinds of strip (the
# bands, the inner and the outer side strips), the panel reading 0 moves
# after the first shuffle and 1 after a click, and the first shuffled board
# (the same on every start).  The tests only ever compare with these; look
# at each picture this wrote (git status names them) before committing it.
# Usage: refresh_refs.sh <vexmo> <x11probe> [reference dir]
#   (cmake --build build/test --target refresh_e2e_refs runs it on tests/e2e/ref)
set -u
VEXMO=$1
X11PROBE=$2
REF=${3:-$(cd "$(dirname "$0")" && pwd)/ref}
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb
start_game_shuffled
for pair in "0 band" "2 inner" "4 outer"; do
  read -r n picture <<<"$pair"
  # shellcheck disable=SC2046
  crop mixed "strip_$picture" $(strip_rect "$n")
done
panel_crop mixed panel_moves_0
board_crop mixed first_board
slide_next_to_hole >/dev/null || exit 1
panel_crop after panel_moves_1
"$X11PROBE" close "$WIN_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
mkdir -p "$REF"
for picture in strip_band strip_inner strip_outer panel_moves_0 panel_moves_1 first_board; do
  cp "$WORK/$picture.png" "$REF/$picture.png"
  echo "wrote $REF/$picture.png"
done
