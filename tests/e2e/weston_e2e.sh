#!/usr/bin/env bash
# The game through XWayland under weston (a Wayland compositor), as on a
# Wayland desktop: where the eight windows stand after start-up, and that a
# close request ends the game.  Weston's X11 window manager places the
# panel and the strips itself, wherever they ask to stand, and moves no
# window of a client later: this measures that, so that a change in weston
# (or in the game) that makes the cluster form is noticed and the README's
# word on it brought up to date.
# Usage: weston_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

# Pointer input through XTest crashes weston's headless XWayland, and the
# keyboard reaches no window there: this test only looks and closes.
setsid weston --backend=headless-backend.so --xwayland --socket="vexmo-e2e-$$" --idle-time=0 \
  --width=1024 --height=768 >"$WORK/weston.log" 2>&1 &
WM_PID=$!
display=
for _ in $(seq 600); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
  [ -n "$display" ] && break
  kill -0 "$WM_PID" 2>/dev/null || break
  sleep 0.05
done
# Weston 14 (Debian 13) crashes headless as soon as XWayland starts for
# the game's connection: then there is nothing of the game to look at, and
# any check that fails says so in one line and skips the test (exit 77 is
# its SKIP_RETURN_CODE).  A weston that still runs fails as usual.
eval "lib_$(declare -f fail)"
fail() {
  if [ -n "$WM_PID" ] && ! kill -0 "$WM_PID" 2>/dev/null; then
    wait "$WM_PID"
    local status=$?
    echo "SKIP: weston $(weston --version 2>/dev/null | awk '{print $2}') crashed (status $status) with XWayland here, so the game cannot be seen under it"
    exit 77
  fi
  lib_fail "$@"
}
[ -n "$display" ] || fail "weston did not start XWayland: $(tail -n 5 "$WORK/weston.log")"
export DISPLAY=$display

# The game itself takes the one-window form under weston; this measures
# what weston does with the eight windows.
VEXMO_WINDOWS=eight start_game
for _ in $(seq 600); do
  kill -0 "$WM_PID" 2>/dev/null || fail "weston ended when the game connected"
  [ "$(windows | wc -l)" -eq 8 ] && break
  sleep 0.05
done
wait_windows 8
board=
for _ in $(seq 400); do
  board=$(windows | awk '$4 == 200 && $5 == 160 {print $1, $2, $3}')
  [ -n "$board" ] && break
  sleep 0.05
done
[ -n "$board" ] || fail "no 200 x 160 board among: $(windows | tr '\n' ';')"
read -r BOARD_ID L T <<<"$board"
# Most starts weston leaves the board where the game put it; some starts it
# puts the board at its own spot too.
case "$L $T" in
  "60 65") where="the board stands at (60, 65)" ;;
  "32 32") where="weston put the board at (32, 32) too" ;;
  *) fail "the board stands at $L $T, neither where the game put it (60 65) nor at weston's (32 32)" ;;
esac
sleep 0.5  # any late placement by the compositor
others=$(windows | awk -v b="$BOARD_ID" '$1 != b {print $2, $3, $4, $5}' | sort)

# The layout's places around a 200 x 160 board at (60, 65), panel 141 x 48
# (the place the game gives the board, wherever weston put it).
laid_out=$({ echo "60 231 141 48"; strip_places 60 65 200 160 48; } | sort)
# What weston 10 does: every one of them at (32, 32), sizes kept.
at_32=$(echo "$laid_out" | awk '{print 32, 32, $3, $4}' | sort)
if [ "$others" = "$at_32" ]; then
  pass "weston: $where; weston puts the panel and the six strips at (32, 32)"
elif [ "$others" = "$laid_out" ]; then
  fail "weston now lets the cluster form around the board: update the README's word on Wayland desktops and this test"
else
  fail "weston placed the windows anew: $(echo "$others" | tr '\n' ';')"
fi

"$X11PROBE" close "$BOARD_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "weston: a close request to the board ends the game with status 0"
