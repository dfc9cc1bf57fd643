#!/usr/bin/env bash
# Without a display the game cannot run: it says so in one line, with what
# to do, and exits with status 1 (a crash, a hang, a toolkit's page of
# warnings or another status fails).  The cases: no display at all, a
# Wayland session whose socket no compositor serves (on a Wayland session
# the game plays natively, so it is the compositor that must answer), X11
# asked for on a Wayland session without XWayland, an X display no server
# answers, and the X server going away in the middle of a game.
# Usage: no_display_test.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

report() {
  local what=$1 ok=$2 rc=$3 out=$4
  if [ "$ok" = 1 ]; then
    pass "$what: $out"
  else
    check_failed "$what" "status $rc, said: $out"
  fi
}

# expect_one_line <what> <text in the line> <env settings...>
expect_one_line() {
  local what=$1 wanted=$2
  shift 2
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$VEXMO" 2>&1)
  rc=$?
  local ok=0
  [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"$wanted"* ]] && ok=1
  report "$what" "$ok" "$rc" "$out"
}

# A display number nobody serves: no socket and no lock file.
free_display() {
  local n
  for n in $(seq 90 400); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
}

# The way to play anyway starts the game as it was started, here by its path.
# The line names the packages that bring xvfb-run, which a machine set up to
# play has not installed.
expect_one_line "no display at all" "xvfb-run -s '-screen 0 1024x768x24' $VEXMO (Debian's packages xvfb and xauth)"
# The runtime folder is this test's own: nothing serves a socket in it.
expect_one_line "a Wayland session whose compositor does not answer" \
  "no Wayland compositor answers at $XDG_RUNTIME_DIR/wayland-0" WAYLAND_DISPLAY=wayland-0
expect_one_line "X11 asked for on a Wayland session without XWayland" "no XWayland" \
  WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=xcb
unreachable=$(free_display)
expect_one_line "a display that no server answers ($unreachable)" "cannot open display $unreachable" \
  DISPLAY="$unreachable"

# The X server goes away in the middle of a game: once the board is up.
start_xvfb 800x600x24
display=$DISPLAY
start_game
find_board
end_process "$XVFB_PID"
XVFB_PID=
for _ in $(seq 100); do alive "$GAME_PID" || break; sleep 0.05; done
if alive "$GAME_PID"; then
  end_process "$GAME_PID"
  report "the X server goes away" 0 "still running" "$(cat "$WORK/game.log")"
else
  wait "$GAME_PID"
  rc=$?
  out=$(cat "$WORK/game.log")
  ok=0
  [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"X server of display $display went away"* ]] && ok=1
  report "the X server goes away" "$ok" "$rc" "$out"
fi
GAME_PID=
report_checks
