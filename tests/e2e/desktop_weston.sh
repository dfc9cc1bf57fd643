# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# weston natively on Wayland for one_window_play_e2e.sh: its X11 back end
# in a window on an Xvfb of the test's own (headless weston takes no input),
# so that XTest (xdotool) on the Xvfb is weston's pointer and the Xvfb's
# screen is weston's; a solid desktop with no panel from a weston.ini of the
# test's own.  weston's desktop shell has no close action.  See
# desktop_lib.sh for the verbs.  Sourced after e2e_lib.sh and
# desktop_lib.sh.

WESTON_SOCKET=wayland-vexmo-weston-$$
# The compositor moves the window (desktop_lib.sh).
FLICK_PACE=8
DESK_DRAWS_POINTER=1

desk_start() {
  skip_without weston Xvfb xdotool
  start_xvfb
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff3b6e8f\nlocking=false\n' \
    >"$WORK/weston.ini"
  # Weston 14 names its back ends and renderers, weston 10 their modules.
  local backend=(--backend=x11-backend.so --use-pixman)
  weston --help 2>&1 | grep -q -- '--renderer' && backend=(--backend=x11 --renderer=pixman)
  setsid weston "${backend[@]}" --config="$WORK/weston.ini" --socket="$WESTON_SOCKET" \
    --width=1024 --height=768 >"$DESK_LOG" 2>&1 &
  WM_PID=$!
  wait_for "Wayland socket" test -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET"
  # weston turns the X pointer's motion into relative motion: a trip to the
  # corners lines its pointer up with the X one, and leaves it where the
  # test parks it (read_screen).
  xdotool mousemove 0 0 mousemove 1023 767 mousemove 0 0 mousemove 1023 767
  wait_for "solid desktop" desktop_is_solid
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WESTON_SOCKET")
}

# weston draws its pointer into the screen: solid but for the pointer in
# the bottom-right corner, where it is parked.
desktop_is_solid() {
  desk_shot solid && "$X11PROBE" crop "$WORK/solid.png" "$WORK/solid_part.png" 0 0 1016 760 &&
    [ "$("$X11PROBE" colours "$WORK/solid_part.png")" = "#3B6E8F" ]
}

# XTest on the Xvfb moves weston's pointer.
desk_pointer() {
  "$X11PROBE" pointer "$@" || fail "the pointer lines were not sent: $*"
}

desk_shot() { "$X11PROBE" grab root "$WORK/$1.png" 2>/dev/null; }

desk_close() { return 2; }

desk_window_rect() { :; }
desk_menu_rect() { :; }
desk_stop() { :; }
