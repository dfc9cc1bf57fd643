#!/usr/bin/env bash
# What a taskbar shows of the game under openbox: of the game's windows in
# _NET_CLIENT_LIST only the board goes without _NET_WM_STATE_SKIP_TASKBAR,
# the others skip the pager too, and none demands attention.
# Usage: taskbar_e2e.sh <vexmo> <x11probe>
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

start_xvfb
start_wm openbox
start_game
wait_windows 8
find_board

listed=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
mine=$(windows | cut -d' ' -f1)
entries=()
for w in $listed; do
  grep -qx "$w" <<<"$mine" || continue
  state=$(xprop -id "$w" _NET_WM_STATE)
  grep -q '_NET_WM_STATE_DEMANDS_ATTENTION' <<<"$state" && fail "window $w demands attention: $state"
  if grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$state"; then
    grep -q '_NET_WM_STATE_SKIP_PAGER' <<<"$state" || fail "window $w skips the taskbar but not the pager: $state"
  else
    entries+=("$w")
  fi
done
[ "$(grep -c . <<<"$listed")" -ge 8 ] || fail "_NET_CLIENT_LIST holds fewer than the game's eight windows: $listed"
[ "${#entries[@]}" -eq 1 ] && [ "${entries[0]}" = "$BOARD_ID" ] ||
  fail "taskbar entries: ${entries[*]:-none}, expected the board $BOARD_ID alone"
pass "one taskbar entry, the board's; the panel and strips skip taskbar and pager; none demands attention"
