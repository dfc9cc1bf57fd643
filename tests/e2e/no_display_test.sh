#!/usr/bin/env bash
# Without a display the game cannot run: it says so in one line, with what
# to do, and exits with status 1; the same when the X server it plays on
# goes away.  Usage: no_display_test.sh <vexmo> <x11probe>
set -u
vexmo=$1
probe=$2
status=0

report() {
  local what=$1 ok=$2 rc=$3 out=$4
  if [ "$ok" = 1 ]; then
    echo "ok - $what: $out"
  else
    echo "FAIL: $what: status $rc, said: $out" >&2
    status=1
  fi
}

# A desktop session has a runtime directory; without one the toolkit warns
# about it at every start, which is not the game's to say.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# expect_one_line <what> <text in the line> <env settings...>
expect_one_line() {
  local what=$1 wanted=$2
  shift 2
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$vexmo" 2>&1)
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
expect_one_line "no display at all" "xvfb-run -s '-screen 0 1024x768x24' $vexmo"
expect_one_line "a Wayland session without XWayland" "no XWayland" WAYLAND_DISPLAY=wayland-0
unreachable=$(free_display)
expect_one_line "a display that no server answers ($unreachable)" "cannot open display $unreachable" \
  DISPLAY="$unreachable"

# The X server goes away in the middle of a game.
work=$(mktemp -d)
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(head -n1 "$work/display")"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" \
  "$vexmo" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 200); do
  [ "$(DISPLAY=$display "$probe" list "$game" 2>/dev/null | wc -l)" -ge 8 ] && break
  sleep 0.05
done
sleep 0.5
kill "$xvfb"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$game" 2>/dev/null; then
  kill "$game"
  wait "$game"
  report "the X server goes away" 0 "still running" "$(cat "$work/game.log")"
else
  wait "$game"
  rc=$?
  out=$(cat "$work/game.log")
  ok=0
  [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"X server of display $display went away"* ]] && ok=1
  report "the X server goes away" "$ok" "$rc" "$out"
fi
wait "$xvfb"
rm -rf "$work"
exit $status
