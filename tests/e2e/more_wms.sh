# Window managers beyond e2e_lib.sh's, each as a player has it out of the
# box.  Sourced after e2e_lib.sh.

# start_more_wm i3|icewm: i3 with the least config a player writes, IceWM
# with its own defaults and taskbar.
start_more_wm() {
  WM=$1
  case $WM in
    i3)
      printf 'font pango:monospace 8\nfloating_modifier Mod1\n' >"$WORK/i3.config"
      setsid i3 -c "$WORK/i3.config" >"$WORK/wm.log" 2>&1 & ;;
    icewm) setsid icewm >"$WORK/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $WM" ;;
  esac
  WM_PID=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "$WM did not start: $(tail -n 5 "$WORK/wm.log")"
}

# Clicks the 4 x 4 board's cells in reading order until one slides a tile
# (the screen's board differs after the click); sets moved to "col row", or
# to nothing when no click moved a tile.
click_until_a_tile_slides() {
  local cell col row
  moved=
  for cell in "0 0" "1 0" "2 0" "3 0" "0 1" "1 1" "2 1" "3 1" "0 2" "1 2" "2 2" "3 2" "0 3" "1 3" "2 3" "3 3"; do
    read -r col row <<<"$cell"
    shot before
    click "$(board_x $((col * 50 + 25)))" "$(board_y $((row * 40 + 20)))"
    sleep 0.2
    shot after
    board_crop before b
    board_crop after a
    if [ "$(differ b a)" -gt 0 ]; then moved=$cell; return 0; fi
  done
}
