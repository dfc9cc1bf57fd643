# Short plays under window managers that frame each window on its own.
# Sourced after e2e_lib.sh.

# Clicks the 4 x 4 board's cells in reading order until one slides a tile
# (the screen's board differs after the click); sets moved to "col row", or
# to nothing when no click moved a tile.
click_until_a_tile_slides() {
  local cell col row
  moved=
  for cell in "0 0" "1 0" "2 0" "3 0" "0 1" "1 1" "2 1" "3 1" "0 2" "1 2" "2 2" "3 2" "0 3" "1 3" "2 3" "3 3"; do
    read -r col row <<<"$cell"
    shot before
    click "$(board_x $((col * CELL_W + CELL_W / 2)))" "$(board_y $((row * CELL_H + CELL_H / 2)))"
    sleep 0.2
    shot after
    board_crop before b
    board_crop after a
    if [ "$(differ b a)" -gt 0 ]; then moved=$cell; return 0; fi
  done
}
