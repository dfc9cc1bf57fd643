# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# The X11 desktops of one_window_play_e2e.sh: an Xvfb of the test's own,
# a solid root colour, and a window manager on it (e2e_lib.sh's start_wm),
# or none; the pointer through XTest (x11probe pointer).  "busy" after the name
# runs a busy loop on every core beside it.  See desktop_lib.sh for the verbs.
# Sourced after e2e_lib.sh and desktop_lib.sh.

BUSY_PIDS=()
# On X11 the game moves its window itself by the pointer's way from the
# press (a window manager's move, started once the game has the press,
# lost the first steps): a flick's steps come with no pause at all.
FLICK_PACE=0

desk_start() {
  local wm=${1#x11-}
  wm=${wm%-busy}
  [ "$wm" = bare ] && wm=none
  skip_without Xvfb xdotool xsetroot
  [ "$wm" = none ] || skip_without "$(wm_command "$wm")"
  start_xvfb
  # A colour no picture of the game has.
  xsetroot -solid '#3b6e8f'
  if [ "$wm" = icewm ]; then
    # The taskbar would change with the game's entry and the clock, and the
    # workspace's name shows for a moment at the start.
    mkdir -p "$WORK/icewm"
    printf 'ShowTaskBar=0\nShowWorkspaceStatus=0\n' >"$WORK/icewm/preferences"
    export ICEWM_PRIVCFG=$WORK/icewm
  fi
  start_wm "$wm"
  if [ "$wm" = mutter ]; then
    # mutter's compositor draws a vignette of its own over the root window,
    # a little after mutter has announced itself, and anew with a step of
    # rounding here and there.
    wait_for "mutter's desktop" mutter_desktop_drawn
    # It opens a window with an animation of its own, a scaled picture.
    DESK_TOLERANCE=2 DESK_SHADOW=24 DESK_OPENS_ANIMATED=1
  fi
  GAME_ENV=(DISPLAY="$DISPLAY")
  case $1 in
    *-busy)
      local n
      for n in $(seq "$(nproc)"); do
        (while :; do :; done) &
        BUSY_PIDS+=($!)
      done ;;
  esac
}

mutter_desktop_drawn() {
  desk_shot drawn && [ "$("$X11PROBE" rgb "$WORK/drawn.png" 0 0)" != "59 110 143" ]
}

# The program each window manager of start_wm runs.
wm_command() {
  case $1 in
    kwin) echo kwin_x11 ;;
    *) echo "$1" ;;
  esac
}

desk_pointer() {
  "$X11PROBE" pointer "$@" || fail "the pointer lines were not sent: $*"
}


desk_shot() { "$X11PROBE" grab root "$WORK/$1.png" 2>/dev/null; }

# What a close box sends: WM_DELETE_WINDOW to the game's window.
desk_close() {
  local id
  id=$("$X11PROBE" list "$GAME_PID" | awk '$6 == "managed" {print $1; exit}')
  [ -n "$id" ] || return 1
  "$X11PROBE" close "$id"
}

desk_window_rect() { "$X11PROBE" list "$GAME_PID" | awk '$6 == "managed" {print $2, $3, $4, $5; exit}'; }

desk_menu_rect() { "$X11PROBE" list "$GAME_PID" | awk '$6 == "override" {print $2, $3, $4, $5; exit}'; }

desk_stop() {
  local pid
  for pid in "${BUSY_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  BUSY_PIDS=()
}
