#!/usr/bin/env bash
# Without a display the game cannot run: it says so in one line, with what
# to do, and exits with status 1.  Usage: no_display_test.sh <vexmo>
set -u
vexmo=$1
status=0

# expect_one_line <what> <text in the line> <env settings...>
expect_one_line() {
  local what=$1 wanted=$2
  shift 2
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$vexmo" 2>&1)
  rc=$?
  if [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"$wanted"* ]]; then
    echo "ok - $what: $out"
  else
    echo "FAIL: $what: status $rc, said: $out" >&2
    status=1
  fi
}

expect_one_line "no display at all" "xvfb-run"
expect_one_line "a Wayland session without XWayland" "no XWayland" WAYLAND_DISPLAY=wayland-0
exit $status
