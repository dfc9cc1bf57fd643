#!/usr/bin/env bash
# Two monitors side by side on one X screen with no window manager, the
# second at 2x (QT_SCREEN_SCALE_FACTORS): the one window takes the scale of
# the monitor it stands on.  A strip drag takes the game across onto the
# second monitor and back: the window follows the pointer's way at every
# step, the pressed point under the pointer while at 1x, and stays where it
# stood where its scale changes (a lost step, the pointer's place mapped by
# the wrong monitor's scale, or the window re-placed by the new monitor's
# origin, fails), the scale changes exactly once each way, and back on the
# first monitor the game stands where it started.  On
# each monitor the footprint is the eight areas at its scale (a window
# shaped for the other scale fails), on the second the board and the panel
# are their 1x pictures doubled (a smoothed picture fails), and a click
# slides the tile clicked and the menu opens at the pointer.
# Usage: two_monitors_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb 2048x768x24
SCREEN_W=2048
xrandr --setmonitor one 1024/270x768/203+0+0 screen >/dev/null || fail "xrandr --setmonitor one failed"
xrandr --setmonitor two 1024/270x768/203+1024+0 none >/dev/null || fail "xrandr --setmonitor two failed"

menu_at_pointer() {
  local corner
  corner=$(open_menu_at "$1" "$2") || exit 1
  [ "$corner" = "$1 $2" ] || fail "$3: the menu opened at ${corner:-none}, the right click was at $1 $2"
  close_menu "$3"
  pass "$3: the menu opens where the right click was"
}

# The window's scale from its width: the first layout's window is 296 wide
# at 1x.
scale_of() { echo $(($1 / (200 + 4 * (SIDE_W + SIDE_GAP)))); }

# drag_across <dx> <steps>: with the button down on a strip, moves the
# pointer dx at a time and checks after each step, once the window has
# followed, that its corner keeps the distance from the pointer it had at
# the press: the pressed point stays under the pointer while the game is
# at 1x, and where the scale changes the window stays where it stood and
# goes on by the pointer's way.  Within a pixel: the toolkit reports the
# pointer on the 2x monitor on its 2-pixel grid.  Counts scale changes in
# CHANGES; leaves SCALE as the window's.
drag_across() {
  local dx=$1 s px py wx wy ww off_x off_y
  CHANGES=0
  for _ in $(seq "$2"); do
    s=$SCALE
    read -r px py <<<"$(xdotool getmouselocation | sed 's/x:\([0-9-]*\) y:\([0-9-]*\).*/\1 \2/')"
    px=$((px + dx))
    xdotool mousemove "$px" "$py"
    for _ in $(seq 60); do
      read -r wx wy ww _ <<<"$(game_window)"
      off_x=$((px - wx - GRAB_X)) off_y=$((py - wy - GRAB_Y))
      [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] && break
      sleep 0.05
    done
    SCALE=$(scale_of "$ww")
    [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] ||
      fail "the pointer at $px $py, the game's window at $(game_window) (${SCALE}x): its corner is $off_x $off_y off its place from the press"
    [ "$SCALE" -eq "$s" ] || CHANGES=$((CHANGES + 1))
  done
}

# press_strip_at <n>: presses strip n in its middle and notes where in the
# window it was pressed, in the server's pixels.
press_strip_at() {
  local px py
  # shellcheck disable=SC2046
  read -r px py <<<"$(on_screen_point $(strip_rect "$1"))"
  GRAB_X=$((px - WIN_X)) GRAB_Y=$((py - WIN_Y))
  xdotool mousemove "$px" "$py" mousedown 1
}

QT_SCREEN_SCALE_FACTORS="one=1;two=2" start_game_shuffled
expect_footprint "on the first monitor"
slid=$(slide_next_to_hole) || exit 1
menu_at_pointer $((BOARD_X + 120)) $((BOARD_Y + 60)) "the first monitor"
pass "1x: a click on the tile at ${slid% * *} slides it"
shot one
board_crop one board
panel_crop one panel
start_place=$(game_window)

# Near the edge in one move, down far enough that the game at 2x stands
# whole on the screen, then across in steps until the window stands on the
# second monitor.
press_strip_at 3
near=$((1024 - 40 - WIN_W - WIN_X)) down=200
xdotool mousemove_relative -- "$near" "$down"
wait_window_at $((WIN_X + near)) $((WIN_Y + down)) "the drag towards the monitors' edge"
drag_across 45 14
xdotool mouseup 1
[ "$CHANGES" -eq 1 ] || fail "going right the game changed scale $CHANGES times, not once"
[ "$SCALE" -eq 2 ] || fail "after the drag right the game is at ${SCALE}x"
find_board
[ "$WIN_X" -ge 1024 ] || fail "after the drag right the game's window stands at $(game_window), not on the second monitor"
pass "a drag across the monitors' edge follows the pointer's way and changes the scale once"

# What the player sees there: the footprint at 2x, the board and the panel
# their 1x pictures doubled, sharp.
expect_footprint "on the second monitor"
"$X11PROBE" double "$WORK/board.png" "$WORK/board2.png"
"$X11PROBE" double "$WORK/panel.png" "$WORK/panel2.png"
board_crop footprint board_now
panel_crop footprint panel_now
[ "$(differ board2 board_now)" = 0 ] || fail "2x: the board differs from its 1x picture doubled in $(differ board2 board_now) pixels"
[ "$(differ panel2 panel_now)" = 0 ] || fail "2x: the panel differs from its 1x picture doubled in $(differ panel2 panel_now) pixels"
pass "2x: the board and the panel on the second monitor are their 1x pictures doubled"
slid=$(slide_next_to_hole) || exit 1
menu_at_pointer $((BOARD_X + 240)) $((BOARD_Y + 120)) "the second monitor"
pass "2x: a click on the tile at ${slid% * *} slides it"

# Back the same way: the game stands where it started, within the 2x
# monitor's grid.
press_strip_at 3
drag_across -45 14
[ "$CHANGES" -eq 1 ] || fail "going left the game changed scale $CHANGES times, not once"
[ "$SCALE" -eq 1 ] || fail "after the drag left the game is at ${SCALE}x"
xdotool mousemove_relative -- $((-near)) $((-down)) mouseup 1
read -r sx sy _ <<<"$start_place"
for _ in $(seq 60); do
  read -r wx wy _ <<<"$(game_window)"
  [ "${wx:-0}" -ge $((sx - 1)) ] && [ "$wx" -le $((sx + 1)) ] && [ "$wy" -ge $((sy - 1)) ] && [ "$wy" -le $((sy + 1)) ] && break
  sleep 0.05
done
[ "$(game_window | cut -d' ' -f3,4)" = "$(cut -d' ' -f3,4 <<<"$start_place")" ] && [ "${wx#-}" -ge $((sx - 1)) ] &&
  [ "$wx" -le $((sx + 1)) ] && [ "$wy" -ge $((sy - 1)) ] && [ "$wy" -le $((sy + 1)) ] ||
  fail "back on the first monitor the game's window stands at $(game_window), it started at $start_place"
find_board
expect_footprint "back on the first monitor"
pass "dragged back, the game stands at 1x where it started"
