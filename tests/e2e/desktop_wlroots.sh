# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# The wlroots compositors natively on Wayland for one_window_play_e2e.sh:
# sway (one_window_lib.sh's start_sway: as a user of its own, since it
# refuses to run as root) and labwc, headless; screenshots with grim, the
# pointer through wlroots' virtual pointer protocol (wlr_virtual_pointer),
# a close request with swaymsg or wlrctl, and the desktop from swaybg.
# SWAY_OUTPUT_SCALE, when set, is sway's output scale.
# See desktop_lib.sh for the verbs.  Sourced after e2e_lib.sh,
# one_window_lib.sh and desktop_lib.sh.

DESK_COLOUR='#3b6e8f'
SWAYBG_PID=
# Headless wlroots 0.18 (Debian 13) draws the pointer into the screen.
DESK_DRAWS_POINTER=1

desk_start() {
  local compositor=${1#wayland-}
  skip_without "$compositor" grim swaybg
  [ -x "$TOOLS/wlr_virtual_pointer" ] ||
    { echo "SKIP: $DESKTOP: wlr_virtual_pointer was not built (no wayland-scanner)"; exit 77; }
  case $compositor in
    sway)
      skip_without swaymsg
      SWAY_EXTRA_CONFIG="output * bg $DESK_COLOUR solid_color${SWAY_OUTPUT_SCALE:+
output HEADLESS-1 scale $SWAY_OUTPUT_SCALE}"
      start_sway native
      WAYLAND_DISPLAY=$WAYLAND_SOCKET_PATH
      DESK_LOG=$WORK/sway.log ;;
    labwc)
      skip_without wlrctl
      start_labwc ;;
    *) fail "no wlroots desktop $compositor" ;;
  esac
  export WAYLAND_DISPLAY
  wait_for "desktop from swaybg" desktop_is_drawn
  # The pointer's absolute motion spans the screen.
  local size
  read -ra size <<<"$("$X11PROBE" size "$WORK/drawn.png" | tr x ' ')"
  start_pointer_client "$TOOLS/wlr_virtual_pointer" "${size[@]}"
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
}

# labwc as root, headless on its own screen of 1280 x 720, in a runtime
# folder of its own (so that the socket found there is its own).
start_labwc() {
  local run=$WORK/labwc
  mkdir -m 700 "$run" "$WORK/labwc-config"
  XDG_RUNTIME_DIR=$run WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    setsid labwc -C "$WORK/labwc-config" >"$DESK_LOG" 2>&1 &
  WM_PID=$!
  wait_for "Wayland socket" labwc_socket
  WAYLAND_DISPLAY=$(labwc_socket)
  WAYLAND_DISPLAY=$WAYLAND_DISPLAY swaybg -c "$DESK_COLOUR" >>"$DESK_LOG" 2>&1 &
  SWAYBG_PID=$!
}

labwc_socket() { ls "$WORK"/labwc/wayland-[0-9] 2>/dev/null | head -n1 | grep .; }

# swaybg has drawn once the middle of the screen is no longer black.  Not
# always in one colour: swaybg 1.2 (Debian 13) gives a one-pixel buffer,
# which wlroots' pixman renderer smooths into a gradient as it scales it.
desktop_is_drawn() {
  desk_shot drawn && [ "$("$X11PROBE" rgb "$WORK/drawn.png" 400 300)" != "0 0 0" ]
}

desk_pointer() { pointer_lines "$@"; }

desk_shot() { grim "$WORK/$1.png" 2>"$WORK/shot.err"; }

desk_close() {
  case $DESKTOP in
    wayland-sway) swaymsg -q "[pid=$GAME_PID] kill" ;;
    *) wlrctl toplevel close ;;
  esac
}

desk_window_rect() { :; }
desk_menu_rect() { :; }

desk_stop() {
  stop_pointer_client
  [ -n "$SWAYBG_PID" ] && kill "$SWAYBG_PID" 2>/dev/null
}
