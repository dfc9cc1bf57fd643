# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# KWin natively on Wayland for one_window_play_e2e.sh: a virtual screen,
# screenshots through its ScreenShot2 D-Bus interface, the pointer through
# its fake input protocol (kwin_fake_pointer), a close request through its
# scripting interface, and swaybg for a solid desktop.  See desktop_lib.sh
# for the verbs.  Sourced after e2e_lib.sh and desktop_lib.sh.

KWIN_SOCKET=wayland-vexmo-kwin-$$
SCRIPTS_RUN=0
SWAYBG_PID=

desk_start() {
  skip_without kwin_wayland dbus-run-session gdbus swaybg
  [ -x "$TOOLS/kwin_fake_pointer" ] ||
    { echo "SKIP: $DESKTOP: kwin_fake_pointer was not built (no wayland-scanner or plasma-wayland-protocols)"; exit 77; }
  /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "SKIP: $DESKTOP: python3-gi is not installed"; exit 77; }
  # The installed binary carries file capabilities, which make it refuse to
  # run as root; a copy has none.
  cp "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
  local extra=
  "$WORK/kwin_wayland" --help 2>/dev/null | grep -q -- --no-kactivities && extra=--no-kactivities
  start_session "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 exec '$WORK/kwin_wayland' \
    --virtual --width 1024 --height 768 --socket $KWIN_SOCKET --no-lockscreen --no-global-shortcuts $extra"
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

desk_shot() { timeout 20 "$TESTS/kwin_screenshot.py" "$WORK/$1.png" 2>"$WORK/shot.err"; }

# KWin's scripting runs a script that closes the game's normal window (not
# its menus), as a click on a close box would.
desk_close() {
  SCRIPTS_RUN=$((SCRIPTS_RUN + 1))
  local script=$WORK/close$SCRIPTS_RUN.js name=vexmo-close-$SCRIPTS_RUN id
  cat >"$script" <<EOF
(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(function (w) {
  if (w.pid == $GAME_PID && w.normalWindow) w.closeWindow();
});
EOF
  id=$(gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.loadScript "$script" "$name" |
    tr -dc 0-9) || return 1
  # KWin 5 names a loaded script /<id>, KWin 6 /Scripting/Script<id>.
  gdbus call --session -d org.kde.KWin -o "/Scripting/Script$id" -m org.kde.kwin.Script.run >/dev/null 2>&1 ||
    gdbus call --session -d org.kde.KWin -o "/$id" -m org.kde.kwin.Script.run >/dev/null
}

desk_window_rect() { :; }
desk_menu_rect() { :; }

desk_stop() {
  stop_pointer_client
  [ -n "$SWAYBG_PID" ] && kill "$SWAYBG_PID" 2>/dev/null
}
