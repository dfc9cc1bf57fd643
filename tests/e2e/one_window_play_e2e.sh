#!/usr/bin/env bash
# The game as one shaped window on a desktop, played with the desktop's own
# pointer and judged from screenshots alone (the game's areas are found
# where its pixels differ from the desktop's picture taken before it
# started).  Each check names the fault it catches:
#  start-up  from the first screenshot that shows the game, every pixel that
#            differs from the desktop lies in the eight areas around the
#            board, none of their pixels shows the desktop, and nothing moves
#            (an area missing, late or misplaced, a window of another size,
#            the desktop showing through); on X11 the board stands where the
#            game asks, at (60, 65) (a window left at (0, 0)).
#  click     a left click on the tile next to the hole slides exactly that
#            tile and the counter reads 1 (a click lost or acting elsewhere).
#  drags     a slow drag and quick flicks of the strips (three pointer steps,
#            with no pause on X11, at a 125 Hz mouse's pace on Wayland) leave
#            the game whole with the board at its place plus the pointer's
#            way (steps lost, a part left behind).
#  menu      a right click on the board opens the menu with its top-left
#            corner at the pointer, and nothing above or left of it changes.
#  close     a close request ends the game with status 0, at rest and with
#            the menu open, and meanwhile the board keeps its pixels (black).
# A check that fails is reported and the others still run.
# Usage: one_window_play_e2e.sh <vexmo> <x11probe> <desktop>, the desktop one of
#   x11-bare x11-openbox x11-mutter x11-kwin x11-xfwm4 x11-icewm x11-i3 x11-openbox-busy
#   wayland-kwin wayland-mutter wayland-sway wayland-weston wayland-labwc
set -u
VEXMO=$1
X11PROBE=$2
DESKTOP=$3
TESTS=$(cd "$(dirname "$0")" && pwd)
# The pointer clients are built next to x11probe.
TOOLS=$(dirname "$X11PROBE")
. "$TESTS/e2e_lib.sh"
. "$TESTS/desktop_lib.sh"
load_desktop "$DESKTOP"
. "$TESTS/one_window_checks.sh"

desk_start "$DESKTOP"
read_screen

# Three runs, so that each check starts from a game at rest where it
# started, whatever an earlier one did to it.
start_the_game
check_start_up
check_close "at rest"

start_the_game
check_start_up
check_click
check_drags
end_game

start_the_game
check_start_up
check_menu && check_close "with the menu open"

report_checks
