# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# KWin natively on Wayland for one_window_play_e2e.sh: a virtual screen
# with screenshots through its ScreenShot2 D-Bus interface (KWin 6: a
# window on an Xvfb), the pointer through its fake input protocol
# (kwin_fake_pointer), a close request through its scripting interface
# (kwin_session.py), and swaybg for a solid desktop.  See desktop_lib.sh
# for the verbs.  Sourced after e2e_lib.sh and desktop_lib.sh.

KWIN_SOCKET=wayland-vexmo-kwin-$$
KWIN_SCREEN=virtual
SWAYBG_PID=

desk_start() {
  skip_without kwin_wayland dbus-run-session swaybg
  [ -x "$TOOLS/kwin_fake_pointer" ] ||
    { echo "SKIP: $DESKTOP: kwin_fake_pointer was not built (no wayland-scanner or plasma-wayland-protocols)"; exit 77; }
  /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "SKIP: $DESKTOP: python3-gi is not installed"; exit 77; }
  # The installed binary carries file capabilities, which make it refuse to
  # run as root; a copy has none.
  cp "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
  local screen=(--virtual) version
  version=$("$WORK/kwin_wayland" --version 2>/dev/null | awk '{print $2}')
  if [ "${version%%.*}" -ge 6 ] 2>/dev/null; then
    # KWin 6 on a virtual screen with no GPU draws with QPainter and offers
    # no screenshots: it runs in a window on an Xvfb, whose screen is its.
    start_xvfb
    screen=(--x11-display "$DISPLAY")
    KWIN_SCREEN=xvfb
  fi
  start_session "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 exec '$WORK/kwin_wayland' \
    ${screen[*]} --width 1024 --height 768 --socket $KWIN_SOCKET --no-lockscreen --no-global-shortcuts \
    $("$WORK/kwin_wayland" --help 2>/dev/null | grep -m1 -o -- --no-kactivities)"
  wait_for "Wayland socket" test -S "$XDG_RUNTIME_DIR/$KWIN_SOCKET"
  export WAYLAND_DISPLAY=$KWIN_SOCKET
  wait_for "screenshot from KWin" desk_shot started
  swaybg -c '#3b6e8f' >>"$DESK_LOG" 2>&1 &
  SWAYBG_PID=$!
  wait_for "solid desktop from swaybg" desktop_is_solid
  start_pointer_client "$TOOLS/kwin_fake_pointer"
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$KWIN_SOCKET")
}

# True once the whole screen is swaybg's colour.
desktop_is_solid() {
  desk_shot solid && [ "$("$X11PROBE" colours "$WORK/solid.png")" = "#3B6E8F" ]
}

desk_pointer() { pointer_lines "$@"; }

desk_shot() {
  if [ "$KWIN_SCREEN" = xvfb ]; then
    "$X11PROBE" grab root "$WORK/$1.png" 2>"$WORK/shot.err"
  else
    timeout 20 "$TESTS/kwin_session.py" screenshot "$WORK/$1.png" 2>"$WORK/shot.err"
  fi
}

desk_close() { timeout 20 "$TESTS/kwin_session.py" close "$GAME_PID" "$WORK"; }

desk_window_rect() { :; }
desk_menu_rect() { :; }

desk_stop() {
  stop_pointer_client
  [ -n "$SWAYBG_PID" ] && kill "$SWAYBG_PID" 2>/dev/null
}
