# The game's areas on the screen: the board, the panel and the six strips
# stand in one shaped window, which is exactly their bounding box.  Finding
# the board, the eight rectangles the layout puts around it, the check of
# the game's footprint on the screen, and the player's moves on them (a
# strip drag, clicks until a tile slides).  Sourced by e2e_lib.sh.

SCREEN_W=1024
SCREEN_H=768
# Device pixels per layout pixel: 2 on a 2x screen.
SCALE=1

# The game's one window as it stands now: "x y w h".
game_window() { windows | awk -v w="$WIN_ID" '$1 == w {print $2, $3, $4, $5}'; }

# Where the board stands inside the game's window at SCALE: right of the two
# left strips and below the top bar with their gaps.
board_inset_x() { echo $((2 * (SIDE_W + SIDE_GAP) * SCALE)); }
board_inset_y() { echo $(((BAND_H + BAND_GAP) * SCALE)); }

# find_board: polls until one of the game's windows has the board and the
# panel among its areas (its X shape) where the layout puts them: the board
# at the window's origin plus the two left strips and the top bar, the panel
# under it.  Sets WIN_ID WIN_X WIN_Y WIN_W WIN_H, BOARD_* and PANEL_*;
# fails after FIND_BOARD_SECONDS (20).
find_board() {
  local deadline=$((SECONDS + ${FIND_BOARD_SECONDS:-20})) id x y w h bx by rects=
  while :; do
    while read -r id x y w h; do
      [ -n "$id" ] || continue
      rects=$("$X11PROBE" shape "$id" 2>/dev/null)
      bx=$((x + $(board_inset_x))) by=$((y + $(board_inset_y)))
      BOARD_W= PANEL_W=
      read -r _ _ BOARD_W BOARD_H < <(awk -v x="$bx" -v y="$by" '$1 == x && $2 == y' <<<"$rects")
      [ -n "${BOARD_W:-}" ] || continue
      read -r _ _ PANEL_W PANEL_H < <(awk -v x="$bx" -v y=$((by + BOARD_H + PANEL_GAP * SCALE)) \
        '$1 == x && $2 == y' <<<"$rects")
      [ -n "${PANEL_W:-}" ] || continue
      WIN_ID=$id WIN_X=$x WIN_Y=$y WIN_W=$w WIN_H=$h
      BOARD_X=$bx BOARD_Y=$by PANEL_X=$bx PANEL_Y=$((by + BOARD_H + PANEL_GAP * SCALE))
      return 0
    done < <(windows)
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  fail "no board and panel at their places in the game's windows: $(windows | tr '\n' ';') shaped $(tr '\n' ';' <<<"$rects")"
}

# wait_layout_board <name>: polls for 30 s until find_board finds the board
# at the named layout's size (after it was chosen from the menu).
wait_layout_board() {
  local i w h
  i=$(layout_index "$1") || exit 1
  w=$((LAYOUT_COLS[i] * CELL_W * SCALE)) h=$((LAYOUT_ROWS[i] * CELL_H * SCALE))
  for _ in $(seq 300); do
    find_board
    [ "$BOARD_W $BOARD_H" = "$w $h" ] && return 0
    sleep 0.1
  done
  fail "after \"$1\" the board is ${BOARD_W}x${BOARD_H}, not ${w}x$h"
}

# board_moved: BOARD_*, PANEL_* and WIN_* follow the window where it
# stands now (a drag moves the whole window, and the areas in it).
board_moved() {
  read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(game_window)"
  BOARD_X=$((WIN_X + $(board_inset_x))) BOARD_Y=$((WIN_Y + $(board_inset_y)))
  PANEL_X=$BOARD_X PANEL_Y=$((BOARD_Y + BOARD_H + PANEL_GAP * SCALE))
}

# strip_places <L> <T> <W> <H> <panel height> [scale]: "x y w h" of the six
# strips the layout puts around a W x H board at (L, T), every distance
# times the scale: the bands above and below, the inner left and right,
# the outer left and right strips.
strip_places() {
  local L=$1 T=$2 W=$3 H=$4 Ph=$5 s=${6:-1}
  local R=$((L + W)) B=$((T + H + PANEL_GAP * s + Ph))
  local side=$(((SIDE_GAP + SIDE_W) * s)) band=$(((BAND_GAP + BAND_H) * s))
  printf '%s\n' \
    "$((L - side)) $((T - band)) $((W + 2 * side)) $((BAND_H * s))" \
    "$((L - side)) $((B + BAND_GAP * s)) $((W + 2 * side)) $((BAND_H * s))" \
    "$((L - side)) $T $((SIDE_W * s)) $((B - T))" \
    "$((R + SIDE_GAP * s)) $T $((SIDE_W * s)) $((B - T))" \
    "$((L - 2 * side)) $((T - band)) $((SIDE_W * s)) $((B - T + 2 * band))" \
    "$((R + side + SIDE_GAP * s)) $((T - band)) $((SIDE_W * s)) $((B - T + 2 * band))"
}

# The eight rectangles of the board as it stands (BOARD_*, PANEL_*, SCALE):
# the board, the panel under it and the six strips around them.
game_rects() {
  echo "$BOARD_X $BOARD_Y $BOARD_W $BOARD_H"
  echo "$PANEL_X $PANEL_Y $PANEL_W $PANEL_H"
  strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" "$SCALE"
}

# strip_rect <n>: "x y w h" of strip n (0-5, in strip_places' order).
strip_rect() { game_rects | sed -n "$(($1 + 3))p"; }

# strip_colours: the colours of the first layout's strips, a raised frame
# (ref/strip_*.png): a strip unpainted (black in a window without alpha),
# or one that shows something else, has other colours.
strip_colours() {
  local f colours
  colours=$(for f in "$(dirname "${BASH_SOURCE[0]}")"/ref/strip_*.png; do "$X11PROBE" colours "$f"; done |
    sort -u | tr '\n' ' ')
  [ -n "$colours" ] || fail "no strip pictures in $(dirname "${BASH_SOURCE[0]}")/ref"
  echo "$colours"
}

# strips_miss <shot>: quiet when every strip wholly on the screen shows a
# strip's colours and the two strips of each pair (the bands, the inner and
# the outer side strips) are the same picture; leaves their crops as
# strip0 to strip5.  Else says what is wrong.
strips_miss() {
  local n rect colours wanted
  wanted=$(strip_colours) || exit 1
  for n in 0 1 2 3 4 5; do
    rm -f "$WORK/strip$n.png"
    read -r rect <<<"$(strip_rect "$n")"
    # shellcheck disable=SC2086
    crop "$1" "strip$n" $rect 2>/dev/null || continue
    colours=$("$X11PROBE" colours "$WORK/strip$n.png" | tr '\n' ' ')
    [ "$colours" = "$wanted" ] || { echo "strip $n at $rect shows $colours, a strip $wanted"; return 1; }
  done
  for n in 0 2 4; do
    [ -s "$WORK/strip$n.png" ] && [ -s "$WORK/strip$((n + 1)).png" ] || continue
    [ "$(differ "strip$n" "strip$((n + 1))")" = 0 ] ||
      { echo "strips $n and $((n + 1)) differ in $(differ "strip$n" "strip$((n + 1))") pixels"; return 1; }
  done
}

# footprint_miss <shot>: quiet when the game's footprint on the screenshot
# is exactly its eight rectangles: every pixel that differs from the
# desktop (the screenshot taken before the game started) lies in one of
# them, every pixel of them on the screen differs from the desktop, the
# strips show strips (strips_miss), and the game's window is exactly their
# bounding box.  Else says what is wrong.
footprint_miss() {
  local rects box found outside inside
  rects=$(game_rects)
  box=$(awk 'NR == 1 {l = $1; t = $2; r = $1 + $3; b = $2 + $4}
    { if ($1 < l) l = $1; if ($2 < t) t = $2; if ($1 + $3 > r) r = $1 + $3; if ($2 + $4 > b) b = $2 + $4 }
    END {print l, t, r - l, b - t}' <<<"$rects")
  [ "$(game_window)" = "$box" ] || { echo "the game's window is at $(game_window), its areas' box at $box"; return 1; }
  # shellcheck disable=SC2046
  found=$("$X11PROBE" footprint "$(pic "$1")" "$WORK/desktop.png" $rects) ||
    { echo "no footprint of $1"; return 1; }
  read -r _ _ _ _ _ _ outside ox oy _ inside ix iy <<<"$found"
  if [ "$outside" != 0 ] || [ "$inside" != 0 ]; then
    echo "$outside pixels of the game outside its areas (first at $ox $oy), $inside of its areas' pixels show the desktop (first at $ix $iy): $found; areas $(tr '\n' ';' <<<"$rects")"
    return 1
  fi
  strips_miss "$1"
}

# expect_footprint <what>: the game's footprint is exactly its eight
# rectangles around the board where it stands; polled for 5 s, as the
# screen may show a move a moment after the window made it.
expect_footprint() {
  local miss deadline=$((SECONDS + 5))
  while :; do
    board_moved
    shot footprint
    miss=$(footprint_miss footprint) && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "$1: $miss"
    sleep 0.05
  done
}

# on_screen_point <x y w h> [along]: a point on the part of the rectangle on
# the screen, in its middle across and at <along> (default the middle)
# along it; nothing when none of it is on the screen.
on_screen_point() {
  local x=$1 y=$2 w=$3 h=$4 x0 x1 y0 y1
  x0=$((x < 0 ? 0 : x)); y0=$((y < 0 ? 0 : y))
  x1=$((x + w > SCREEN_W ? SCREEN_W : x + w)); y1=$((y + h > SCREEN_H ? SCREEN_H : y + h))
  [ "$x1" -gt "$x0" ] && [ "$y1" -gt "$y0" ] || return 1
  if [ "$w" -gt "$h" ]; then
    echo "$((x0 + ${5:-$(((x1 - x0) / 2))} % (x1 - x0))) $(((y0 + y1) / 2))"
  else
    echo "$(((x0 + x1) / 2)) $((y0 + ${5:-$(((y1 - y0) / 2))} % (y1 - y0)))"
  fi
}

# wait_window_at <x> <y> <what>: polls for 10 s until the game's window
# stands with its top-left corner there.
wait_window_at() {
  local deadline=$((SECONDS + 10))
  until [ "$(game_window | cut -d' ' -f1,2)" = "$1 $2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$3: the game's window stands at $(game_window), not at $1 $2"
    sleep 0.05
  done
}

# drag_strip <n> <dx> <dy> [steps]: presses strip n in the middle of its
# part on the screen, moves the pointer by (dx, dy) in steps (3 unless
# told) with no pause between them, releases, and waits until the game's
# window has moved by exactly the pointer's way.
drag_strip() {
  local n=$1 dx=$2 dy=$3 k=${4:-3} px= py= wx wy i args=()
  # shellcheck disable=SC2046
  read -r px py <<<"$(on_screen_point $(strip_rect "$n"))"
  [ -n "$px" ] || fail "strip $n is off the screen: $(strip_rect "$n")"
  read -r wx wy _ _ <<<"$(game_window)"
  for ((i = 1; i <= k; i++)); do args+=(mousemove $((px + dx * i / k)) $((py + dy * i / k))); done
  xdotool mousemove "$px" "$py" mousedown 1 "${args[@]}" mouseup 1
  wait_window_at $((wx + dx)) $((wy + dy)) "dragging strip $n from $px,$py by ($dx, $dy) in $k steps"
  board_moved
}

# The board picture starts inside the board's 1-pixel border (2 at 2x).
board_x() { echo $((BOARD_X + SCALE * (1 + $1))); }
board_y() { echo $((BOARD_Y + SCALE * (1 + $1))); }

# crop_board <shot> <name> <x> <y> <w> <h>: a part of the board picture, in
# layout pixels inside the border.
crop_board() {
  crop "$1" "$2" "$(board_x "$3")" "$(board_y "$4")" $(($5 * SCALE)) $(($6 * SCALE))
}
board_crop() { crop "$1" "$2" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H"; }
panel_crop() { crop "$1" "$2" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H"; }

# The visible part of board cell (col, row) in a screenshot.
cell() { crop_board "$1" "$2" $(($3 * CELL_W)) $(($4 * CELL_H)) $((CELL_W - 2)) $((CELL_H - 2)); }

# changed_cells <shot> <shot>: the cells of the first layout's 4 x 4 board
# that differ between two shots, "col row" each, sorted, on one line.
changed_cells() {
  local c r
  for r in 0 1 2 3; do
    for c in 0 1 2 3; do
      cell "$1" cell_a "$c" "$r"
      cell "$2" cell_b "$c" "$r"
      [ "$(differ cell_a cell_b)" = 0 ] || echo "$c $r"
    done
  done | sort | tr '\n' ' '
}

# hole_cell <shot> [x y w h]: "col row" of the hole in the first layout's
# board (where BOARD_* put it unless told): the one cell of olive texture
# (green as high as red; every tile is red to purple).  False unless there
# is exactly one.
hole_cell() {
  if [ $# -eq 5 ]; then crop "$1" hole_board "$2" "$3" "$4" "$5"; else board_crop "$1" hole_board; fi
  "$X11PROBE" cells "$WORK/hole_board.png" 4 4 | awk '$4 >= $3 - 15 { print $1, $2; n++ } END { exit n != 1 }'
}

# slide_next_to_hole: on the first layout's board, a click on a tile away
# from the hole moves nothing, and a click on the tile left of the hole
# (right of it in the first column) slides exactly that tile into it: only
# the two cells change, and the hole shows the tile.  Each judged once the
# game is idle (the slide runs in the click's handler).  Prints "col row
# hole_col hole_row"; the "before" and "after" shots stay.
slide_next_to_hole() {
  local hole hc hr col row far_col far_row changed
  shot before
  hole=$(hole_cell before) || fail "no single hole on the board: $(hole_cell before | tr '\n' ';')"
  read -r hc hr <<<"$hole"
  far_col=$((hc < 2 ? 3 : 0)) far_row=$((hr < 2 ? 3 : 0))
  click "$(board_x $((far_col * CELL_W + CELL_W / 2)))" "$(board_y $((far_row * CELL_H + CELL_H / 2)))"
  game_idle
  shot after
  changed=$(changed_cells before after)
  [ -z "$changed" ] || fail "a click on the tile at $far_col $far_row, away from the hole at $hole, changed the cells $changed"
  col=$((hc > 0 ? hc - 1 : hc + 1)) row=$hr
  click "$(board_x $((col * CELL_W + CELL_W / 2)))" "$(board_y $((row * CELL_H + CELL_H / 2)))"
  game_idle
  shot after
  changed=$(changed_cells before after)
  [ "$changed" = "$(printf '%s\n' "$col $row" "$hc $hr" | sort | tr '\n' ' ')" ] ||
    fail "a click on the tile at $col $row, next to the hole at $hole, changed the cells: ${changed:-none}"
  cell before tile_before "$col" "$row"
  cell after tile_after "$hc" "$hr"
  [ "$(differ tile_before tile_after)" = 0 ] || fail "the hole at $hole does not show the tile clicked at $col $row"
  echo "$col $row $hc $hr"
}

# ---- the first layout's cluster, as a screenshot shows it ----------------

# The cluster around a 200 x 160 board with its 141 x 48 panel, from the
# game's layout facts: the outer left strip's top-left corner is the
# cluster's, and the board stands at (BOARD_IN_X, BOARD_IN_Y) in it.
BOARD_IN_X=$((2 * (SIDE_W + SIDE_GAP)))
BOARD_IN_Y=$((BAND_H + BAND_GAP))
CLUSTER_W=$((200 + 2 * BOARD_IN_X))
CLUSTER_H=$((2 * BOARD_IN_Y + 160 + PANEL_GAP + 48))
cluster_areas() {
  echo "$BOARD_IN_X $BOARD_IN_Y 200 160"
  echo "$BOARD_IN_X $((BOARD_IN_Y + 160 + PANEL_GAP)) 141 48"
  strip_places "$BOARD_IN_X" "$BOARD_IN_Y" 200 160 48
}
