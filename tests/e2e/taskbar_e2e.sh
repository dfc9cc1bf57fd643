#!/usr/bin/env bash
# What a taskbar shows of the game under a window manager (openbox unless
# named): of the game's windows in _NET_CLIENT_LIST only the board goes
# without _NET_WM_STATE_SKIP_TASKBAR, the others skip the pager too, and
# none demands attention (KWin flags windows that way some time after they
# appear, so the windows are watched through the start-up).
# Usage: taskbar_e2e.sh <vexmo> <x11probe> [window manager]
set -u
VEXMO=$1
X11PROBE=$2
WINDOW_MANAGER=${3:-openbox}
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb
start_wm "$WINDOW_MANAGER"
start_game
wait_windows 8
find_board

# One look at every listed window of the game; sets ENTRIES to those a
# taskbar would show.
look_at_list() {
  local listed mine w state
  listed=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
  mine=$(windows | cut -d' ' -f1)
  [ "$(grep -c . <<<"$listed")" -ge 8 ] || fail "_NET_CLIENT_LIST holds fewer than the game's eight windows: $listed"
  ENTRIES=()
  for w in $listed; do
    grep -qx "$w" <<<"$mine" || continue
    state=$(xprop -id "$w" _NET_WM_STATE)
    grep -q '_NET_WM_STATE_DEMANDS_ATTENTION' <<<"$state" && fail "$WM: window $w demands attention: $state"
    if grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$state"; then
      grep -q '_NET_WM_STATE_SKIP_PAGER' <<<"$state" || fail "$WM: window $w skips the taskbar but not the pager: $state"
    else
      ENTRIES+=("$w")
    fi
  done
}
# Looked at again and again through the start-up's three seconds: the
# ticks, the solved board, the shuffle.
look_at_list
watch_until=$((SECONDS + 4))
while [ "$SECONDS" -lt "$watch_until" ]; do
  look_at_list
done
[ "${#ENTRIES[@]}" -eq 1 ] && [ "${ENTRIES[0]}" = "$BOARD_ID" ] ||
  fail "$WM: taskbar entries: ${ENTRIES[*]:-none}, expected the board $BOARD_ID alone"
pass "$WM: one taskbar entry, the board's; the panel and strips skip taskbar and pager; none demands attention"
