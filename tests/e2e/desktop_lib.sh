# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# What the desktop drivers of one_window_play_e2e.sh share: the one driver
# a test loads (load_desktop), tools that must be there, a compositor in a
# session of its own, and a pointer client fed through a pipe.  Sourced
# after e2e_lib.sh.
#
# A driver defines these verbs:
#   desk_start NAME      starts the desktop (and what it needs) on a screen of its own,
#                        sets GAME_ENV (the game's environment) and DESK_TOLERANCE
#   desk_pointer LINE... pointer_script.h's lines (move X Y, press/release left|right,
#                        pause MS), sent in one go; returns once the desktop has them
#   desk_shot NAME       a screenshot as $WORK/NAME.png; false when none could be taken
#   desk_close           asks the desktop to close the game's window; status 2 when
#                        the desktop has no way to (weston's shell), 3 when it took
#                        the request for another window (mutter: the game's menu)
#   desk_window_rect     "x y w h" of the game's window where the window system
#                        says (X11), nothing elsewhere
#   desk_menu_rect       the same of its open menu
#   desk_stop            ends everything desk_start started
# DESK_TOLERANCE: how far a channel of a desktop pixel may stray between two
# screenshots (0 but for mutter's vignette).  FLICK_PACE: the milliseconds
# between the steps of a flick; on Wayland the compositor moves the window
# once the game has asked it to on the press, so the steps come at a
# 125 Hz mouse's pace, 8 ms.

# load_desktop <desktop>: sources the one driver of that desktop (x11-*,
# wayland-kwin, wayland-mutter, wayland-sway, wayland-labwc,
# wayland-weston) and gives it a home of its own: nothing the desktops
# write lands outside the test's folder, and no outer session bus or
# display is reached.
load_desktop() {
  local here
  here=$(dirname "${BASH_SOURCE[0]}")
  case $1 in
    x11-*) . "$here/desktop_x11.sh" ;;
    wayland-kwin) . "$here/desktop_kwin.sh" ;;
    wayland-mutter) . "$here/desktop_mutter.sh" ;;
    wayland-sway | wayland-labwc) . "$here/desktop_wlroots.sh" ;;
    wayland-weston) . "$here/desktop_weston.sh" ;;
    *) fail "unknown desktop $1" ;;
  esac
  export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache
  export XDG_DATA_HOME=$WORK/home/.local/share XDG_STATE_HOME=$WORK/home/.local/state
  mkdir -p "$HOME"
  unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
}

# e2e_lib.sh's cleanup ends the desktop first.
cleanup_more() {
  desk_stop
  stop_group "$WM_PID"
  WM_PID=
}

DESK_TOLERANCE=0
FLICK_PACE=8
# Pixels around a menu a compositing window manager shades, and whether it
# shows a window that opens with an animation of its own.
DESK_SHADOW=0
DESK_OPENS_ANIMATED=0
# Whether its screenshots show the pointer (weston): the corner where the
# test parks it is then left out of every comparison.
DESK_DRAWS_POINTER=0
GAME_ENV=()
DESK_LOG=$WORK/desktop.log

# skip_without <tool>...: a tool the desktop needs is not installed here.
skip_without() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $DESKTOP: $tool is not installed"; exit 77; }
  done
}

# wait_for <what> <command...>: polls the command until it succeeds, for 30 s
# however long each try takes (a screenshot may wait for its frame), while
# the desktop runs; a desktop that is gone or never gets there fails with
# the tail of its log.
wait_for() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" >/dev/null 2>&1 && return 0
    [ -n "$WM_PID" ] && ! kill -0 "$WM_PID" 2>/dev/null && break
    sleep 0.05
  done
  fail "$DESKTOP: no $what; the desktop's log ends: $(tail -n 8 "$DESK_LOG" 2>/dev/null)"
}

# start_session <shell commands>: a compositor in a process group of its
# own (e2e_lib.sh's cleanup ends the group) with its own session bus, whose
# address the test then uses too.
start_session() {
  setsid dbus-run-session -- sh -c \
    'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0.new" && mv "$0.new" "$0" && eval "$1"' \
    "$WORK/session.bus" "$1" >"$DESK_LOG" 2>&1 &
  WM_PID=$!
  wait_for "session bus" test -s "$WORK/session.bus"
  DBUS_SESSION_BUS_ADDRESS=$(cat "$WORK/session.bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# stop_group <pgid>: ends a process group the test started (a desktop with
# its session bus), and waits until it has gone; what has not ended 5 s
# after the TERM signal is killed (mutter once spun on after it).
stop_group() {
  [ -n "$1" ] || return 0
  kill -- "-$1" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 -- "-$1" 2>/dev/null || return 0
    sleep 0.05
  done
  kill -KILL -- "-$1" 2>/dev/null
}

# ---- a pointer client on a pipe -------------------------------------------

POINTER_PID=

# start_pointer_client <command...>: the client reads pointer_script.h's
# lines from fd 7 of this shell and answers on fd 8.
start_pointer_client() {
  mkfifo "$WORK/pointer.in" "$WORK/pointer.out"
  "$@" <"$WORK/pointer.in" >"$WORK/pointer.out" 2>"$WORK/pointer.log" &
  POINTER_PID=$!
  exec 7>"$WORK/pointer.in" 8<"$WORK/pointer.out"
}

# pointer_lines <line>...: the lines and a sync, then the client's "ok".
pointer_lines() {
  local reply=
  printf '%s\n' "$@" sync >&7 2>/dev/null && read -r -t 30 reply <&8
  [ "$reply" = ok ] || fail "$DESKTOP: the pointer client did not answer: $(tail -n 3 "$WORK/pointer.log")"
}

stop_pointer_client() {
  [ -n "$POINTER_PID" ] || return 0
  exec 7>&- 8<&-
  kill "$POINTER_PID" 2>/dev/null
  POINTER_PID=
}
