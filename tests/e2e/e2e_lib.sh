# Helpers for the end-to-end tests: an Xvfb of our own (with a window
# manager on it if asked) on a solid desktop colour, the game started as a
# player would, screenshots and clicks; areas_lib.sh finds the board in the
# game's one window and checks its footprint on the screen.  Pictures are
# PNG files that x11probe grabs and reads itself, whatever image tools the
# machine has.  Sourced by the test scripts; needs VEXMO and X11PROBE set.

WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
WM=none
GAME_PID=

# The game plays on X11 whatever the environment of the test run says: a
# QT_QPA_PLATFORM=offscreen meant for the window tests must not reach it.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A desktop session has a private runtime directory; without one the
# toolkit warns at every start.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Window managers read and write their settings under the home folder (KWin's
# kwinrc, xfwm4's xfconf, openbox's log): each test has one of its own, so
# that no test sees another's, nor the settings of whoever runs the suite.
export HOME="$WORK/home"
mkdir "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
# No session bus but the private ones that dbus-run-session starts: not that
# of a desktop the suite runs in, nor one started on demand for our display.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"

# Whether a process is there and not a zombie (one that has ended, though
# its parent has not yet asked).
alive() { ps -o stat= -p "$1" 2>/dev/null | grep -qv '^Z'; }

# The members of a process group that are not zombies, "pid command" each.
group_members() { ps -eo pgid=,stat=,pid=,args= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { $1 = $2 = ""; print substr($0, 3) }'; }

# end_process <pid>: ends a child of this shell and waits for it: TERM,
# KILL after three seconds.
end_process() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do alive "$1" || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# end_group <pid>: ends the process group that a setsid child leads (a
# window manager or compositor with what it started: a session bus, its
# XWayland, dbus-run-session's daemon) and waits until none of it is left.
# The leader ends first, so that it ends its own helpers: sway restarts an
# XWayland that ends before it does, in processes forked after any signal
# sent to the group.  Then the group is signalled until it is empty, with
# KILL after three seconds.
end_group() {
  local i
  kill "$1" 2>/dev/null
  for _ in $(seq 30); do alive "$1" || break; sleep 0.1; done
  for i in $(seq 60); do
    [ -n "$(group_members "$1")" ] || { wait "$1" 2>/dev/null; return 0; }
    if [ "$i" -le 30 ]; then kill -- "-$1"; else kill -KILL -- "-$1"; fi 2>/dev/null
    sleep 0.1
  done
  echo "(the processes of group $1 would not end: $(group_members "$1" | tr '\n' ';'))" >&2
}

# A test that starts more than these defines cleanup_more, which runs first.
cleanup() {
  declare -F cleanup_more >/dev/null && cleanup_more
  [ -n "${CATCH_PID:-}" ] && end_process "$CATCH_PID"
  [ -n "$GAME_PID" ] && end_process "$GAME_PID"
  [ -n "$WM_PID" ] && end_group "$WM_PID"
  [ -n "$XVFB_PID" ] && end_process "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail <what>: the test fails now.  A test that has more to say first (the
# events that led there) defines on_failure.
fail() {
  declare -F on_failure >/dev/null && on_failure
  echo "FAIL: $*" >&2
  # What the game printed: a sanitizer's report, a toolkit warning.
  [ -s "$WORK/game.log" ] && { echo "--- the game's output (last 60 lines):"; tail -n 60 "$WORK/game.log"; } >&2
  [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null && echo "(our Xvfb is gone: something else ended it)" >&2
  [ -n "${E2E_KEEP:-}" ] && cp -r "$WORK" "$E2E_KEEP" && echo "kept screenshots in $E2E_KEEP" >&2
  exit 1
}

pass() { echo "ok - $*"; }

# A test that goes on after a failed check: check_failed <check> <what>
# reports it now and report_checks, at the end (or when nothing more can be
# judged), fails the test if any did.  The desktop's name goes first where
# there is one.
FAILED=()
check_failed() {
  echo "FAIL: ${DESKTOP:+$DESKTOP: }$1: $2" >&2
  FAILED+=("$1")
}

report_checks() {
  if [ "${#FAILED[@]}" -eq 0 ]; then
    pass "${DESKTOP:+$DESKTOP: }every check held"
    return 0
  fi
  # Without the Wayland messages a desktop's driver may have it log.
  [ -s "$WORK/game.log" ] &&
    { echo "--- the game's output (last 20 lines):"; grep -v '^\[ *[0-9.]*\] ' "$WORK/game.log" | tail -n 20; } >&2
  [ -n "${E2E_KEEP:-}" ] && cp -r "$WORK" "$E2E_KEEP" && echo "kept the screenshots in $E2E_KEEP" >&2
  echo "FAIL: ${DESKTOP:+$DESKTOP: }${#FAILED[@]} checks failed: $(printf '%s\n' "${FAILED[@]}" | uniq -c | awk '{ $1 = $1 "x"; print }' | paste -sd, -)" >&2
  exit 1
}

# The game's own layout facts: CELL_W x CELL_H, the cluster's distances
# (PANEL_GAP, BAND_H, BAND_GAP, SIDE_W, SIDE_GAP), the layouts in menu order
# (LAYOUT_NAMES, LAYOUT_COLS, LAYOUT_ROWS) and GAME_MENU_DOWNS.  The build
# writes them next to x11probe (layout_facts.cpp).
LAYOUT_FACTS="$(dirname "$X11PROBE")/layout_facts.sh"
[ -r "$LAYOUT_FACTS" ] || fail "no $LAYOUT_FACTS: build the target e2e_layout_facts"
. "$LAYOUT_FACTS"

# layout_index <name>: the layout's place in the "Game" menu, from 0.
layout_index() {
  local i
  for i in "${!LAYOUT_NAMES[@]}"; do
    [ "${LAYOUT_NAMES[i]}" = "$1" ] && { echo "$i"; return 0; }
  done
  fail "no layout named \"$1\""
}

# point_at_layout <index>: with the popup menu open, goes down to "Game",
# into it (once its submenu is open) and down to that layout, ready for
# Return.
point_at_layout() {
  local keys=() k
  for ((k = 0; k < GAME_MENU_DOWNS; k++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Right
  for _ in $(seq 100); do
    [ "$(popups | wc -l)" -ge 2 ] && break
    sleep 0.05
  done
  [ "$(popups | wc -l)" -ge 2 ] || fail "the \"Game\" submenu did not open: menus $(popups | tr '\n' ';')"
  keys=()
  for ((k = 0; k < $1; k++)); do keys+=(Down); done
  [ "$1" -eq 0 ] || xdotool key "${keys[@]}"
}

# The desktop's colour: one that no picture of the game has, so that every
# pixel of the game's footprint differs from it.
DESKTOP_COLOUR='#3b6e8f'

# start_xvfb [WxHxD]: an Xvfb of our own, 1024x768x24 unless told, on the
# desktop colour.  Its display number is one that no other server holds:
# the server's listening sockets claim it (a number taken makes Xvfb exit at
# once, and the next is tried), and it tells on -displayfd once it serves.  The numbers start at
# a random place from :1000 up, not at :0 as a bare -displayfd would: sway's
# XWayland finds a display among :0 to :32 only, which a suite's servers
# would fill.
# shellcheck disable=SC2120  # the size is optional
start_xvfb() {
  local size=${1:-1024x768x24} n=$((1000 + RANDOM % 9000))
  for _ in $(seq 20); do
    exec 3> "$WORK/display"
    # -noreset: the server must not restart when the game exits, or the next
    # start can find it refusing connections for a moment.
    Xvfb ":$n" -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    for _ in $(seq 400); do
      if [ -s "$WORK/display" ]; then
        export DISPLAY=":$(head -n1 "$WORK/display")"
        xsetroot -solid "$DESKTOP_COLOUR" || fail "xsetroot could not colour the desktop"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill -0 "$XVFB_PID" 2>/dev/null && fail "Xvfb :$n did not start in 20 s: $(tail -n 3 "$WORK/xvfb.log" | tr '\n' ' ')"
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    n=$((n + 1))
  done
  fail "Xvfb did not start: $(tail -n 3 "$WORK/xvfb.log" | tr '\n' ' ')"
}

# start_wm <name>: a window manager on our display, as players have one, in
# a process group of its own: openbox; mutter (GNOME's, compositing, with
# shadows); KWin on X11; xfwm4 without and with its compositor; i3 with the
# least config a player writes; IceWM with its own defaults and taskbar.
start_wm() {
  WM=$1
  # A window manager announces itself on the root window once it runs.
  local announce=_NET_SUPPORTING_WM_CHECK
  case $WM in
    none) return 0 ;;
    openbox) setsid openbox --sm-disable >"$WORK/wm.log" 2>&1 & ;;
    mutter) setsid dbus-run-session -- mutter --x11 --replace >"$WORK/wm.log" 2>&1 & ;;
    kwin) KWIN_COMPOSE=N setsid dbus-run-session -- kwin_x11 --replace >"$WORK/wm.log" 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --replace --compositor=off >"$WORK/wm.log" 2>&1 & ;;
    xfwm4-compositing) setsid dbus-run-session -- xfwm4 --replace >"$WORK/wm.log" 2>&1 & ;;
    i3)
      # The first line tells i3 the config is of today's kind: without it i3
      # takes it for an old one and adds a status bar as it converts it.
      printf '# i3 config file (v4)\nfont pango:monospace 8\nfloating_modifier Mod1\n' >"$WORK/i3.config"
      setsid i3 -c "$WORK/i3.config" >"$WORK/wm.log" 2>&1 & ;;
    icewm) setsid icewm >"$WORK/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $WM" ;;
  esac
  WM_PID=$!
  for _ in $(seq 600); do
    xprop -root "$announce" 2>/dev/null | grep -q "^$announce(" && return 0
    sleep 0.05
  done
  fail "$WM did not start: $(tail -n 5 "$WORK/wm.log")"
}

# The game started; the desktop as it was before the first start is the
# picture its footprint is judged against (desktop.png).
start_game() {
  [ -s "$WORK/desktop.png" ] || grab root desktop || fail "no screenshot of the desktop"
  "$VEXMO" "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# The game started and seen through its opening: its window up with the
# board in it (find_board), the board shown solved with its marquee and
# then shuffled.  Where most play-throughs begin.  (A variable set on this
# call reaches every command of the wait as well, not only the game.)
start_game_shuffled() {
  start_game "$@"
  catch_solved
  find_board
  wait_solved_then_mixed
}

# Waits until the game has exited; its status goes to GAME_STATUS.
wait_game_exit() {
  for _ in $(seq 400); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game is still running"
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=
}

# The game's mapped top-level windows, "id x y w h" per line, popups
# excluded: its one window, and the About box while it is open.
windows() {
  "$X11PROBE" list "$GAME_PID" | awk '$6 == "managed" {print $1, $2, $3, $4, $5}' | sort
}

popups() {
  "$X11PROBE" list "$GAME_PID" | awk '$6 == "override" {print $1, $2, $3, $4, $5}'
}

# wait_popup yes|no <tenths of a second>: until the game has a menu open
# (yes) or none (no); false when the time runs out first.
wait_popup() {
  for _ in $(seq "$2"); do
    if [ "$1" = yes ]; then [ -n "$(popups)" ] && return 0
    else [ -z "$(popups)" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# open_menu_at <x> <y>: a right click there opens the game's popup menu;
# prints the menu's top-left corner, "x y".
open_menu_at() {
  click "$1" "$2" 3
  wait_popup yes 50 || fail "a right click at $1,$2 opened no menu"
  popups | head -n1 | cut -d' ' -f2,3
}

# close_menu [what]: Escape closes the open menu.
close_menu() {
  xdotool key Escape
  wait_popup no 50 || fail "Escape left the menu open${1:+ ($1)}: $(popups | tr '\n' ';')"
}

wait_windows() {
  local want=$1
  for _ in $(seq 600); do
    [ "$(windows | wc -l)" -eq "$want" ] && return 0
    sleep 0.05
  done
  fail "expected $want windows, saw: $(windows | tr '\n' ';')"
}

# A screenshot of the screen as the player sees it.
shot() { grab root "$1"; }

# grab <window id|root> <name>: the window's own pixels as a picture.
grab() { "$X11PROBE" grab "$1" "$WORK/$2.png"; }

# crop <shot> <name> <x> <y> <w> <h>: a part of a screenshot as its own file.
crop() { "$X11PROBE" crop "$WORK/$1.png" "$WORK/$2.png" "$3" "$4" "$5" "$6"; }

# A picture by name (a screenshot or crop of this run) or by path.
pic() { case $1 in */*) echo "$1" ;; *) echo "$WORK/$1.png" ;; esac; }

# Number of pixels that differ between two pictures of the same size.
differ() { "$X11PROBE" differ "$(pic "$1")" "$(pic "$2")"; }

# expect_same <crop> <reference.png>: the crop is the reference, pixel for
# pixel.  Only refresh_refs.sh writes the references.
expect_same() { [ "$(differ "$1" "$2")" = 0 ]; }

# Pixels of the panel that belong to the marquee's red band; -1 when the
# picture cannot be read: neither "shown" nor "gone".
red_pixels() { "$X11PROBE" red "$@" || echo -1; }
marquee_pixels() { red_pixels "$WORK/$1.png" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H"; }

# Red, green and blue of a screen pixel.
pixel() { "$X11PROBE" rgb "$WORK/$1.png" "$2" "$3"; }

click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

# The solved board shows for two seconds only, which a loaded machine can
# let pass while a test still looks at the windows: catch_solved, called
# right after the game starts or a layout is chosen, has the probe watch for
# it in the background and keep the "solved" shot of the moment it showed.
CATCH_PID=
catch_solved() {
  "$X11PROBE" catch-solved 120 "$GAME_PID" "$WORK/solved" &
  CATCH_PID=$!
}

# game_idle [window]: the game has handled all the X server gave it until
# now, and what it drew meanwhile is on the screen: its answers to two
# pings of its window in a row (x11probe ping).  The toolkit answers in the
# order of its events; work that an event's handler posts for later (the
# queries on entering a window) runs before it handles the second ping.  A
# shuffle's hundred passes run in one handler, so the answers come once
# they are over.
game_idle() {
  local w=${1:-$WIN_ID}
  "$X11PROBE" ping "$w" 60 && "$X11PROBE" ping "$w" 60 ||
    fail "the game did not answer a ping of its window $w within 60 s"
}

# Waits for the solved board (the marquee runs only while the board is in
# order), then for the shuffle that follows the two-second look at it.
wait_solved_then_mixed() {
  [ -n "$CATCH_PID" ] || catch_solved
  wait "$CATCH_PID" || { CATCH_PID=; fail "the solved board's marquee never showed; windows: $(windows | tr '\n' ';')"; }
  CATCH_PID=
  wait_mixed
}

# wait_mixed: the marquee gone (the shuffle has begun: its first pass hides
# it), then the game idle (the shuffle is over); the "mixed" shot shows the
# shuffled board.
wait_mixed() {
  for _ in $(seq 200); do
    shot mixed
    [ "$(marquee_pixels mixed)" -eq 0 ] && break
    sleep 0.1
  done
  [ "$(marquee_pixels mixed)" -eq 0 ] || fail "the marquee still runs 20 s after the solved board showed"
  game_idle
  shot mixed
}

. "$(dirname "${BASH_SOURCE[0]}")/areas_lib.sh"
