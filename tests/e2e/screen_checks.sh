# The screen against the windows' own pictures, for tests under a
# compositing window manager.  Sourced after e2e_lib.sh; uses BOARD_*.

# Pixels kept clear of the window manager's shadows on the board's edges.
SHADOW_MARGIN=14

# Pixels of the board's inner part that differ between the screen and the
# board window's own picture.
screen_board_difference() {
  local m=$SHADOW_MARGIN w=$((BOARD_W - 2 * SHADOW_MARGIN)) h=$((BOARD_H - 2 * SHADOW_MARGIN))
  import -window root -crop "${w}x${h}+$((BOARD_X + m))+$((BOARD_Y + m))" +repage "$WORK/screen_part.png"
  import -window "$BOARD_ID" -crop "${w}x${h}+$m+$m" +repage "$WORK/window_part.png"
  differ screen_part window_part
}

# Waits until the board window's own picture stays the same for a moment:
# the shuffle's last passes are drawn after the marquee has gone.
wait_board_still() {
  import -window "$BOARD_ID" "$WORK/still0.png"
  for _ in $(seq 50); do
    sleep 0.2
    import -window "$BOARD_ID" "$WORK/still1.png"
    [ "$(differ still0 still1)" = 0 ] && return 0
    mv "$WORK/still1.png" "$WORK/still0.png"
  done
  fail "$WM: the board's picture keeps changing"
}

# expect_screen_shows_board <when>: a compositor shows a window's picture a
# little later than the window has it, so the screen gets three seconds to
# catch up; a picture left off the screen for good fails.
expect_screen_shows_board() {
  local diff
  wait_board_still
  for _ in $(seq 30); do
    diff=$(screen_board_difference)
    [ "$diff" = 0 ] && { pass "$WM: the screen shows the board's own picture $1"; return 0; }
    sleep 0.1
  done
  fail "$WM: $1 the screen still differs from the board's picture in $diff pixels"
}
