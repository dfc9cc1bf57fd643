#!/usr/bin/env bash
# The game as one window where the compositor places windows itself: under
# sway and weston (headless), through XWayland or natively, under ratpoison
# (an X11 window manager that places every window itself), and under
# openbox with the form forced.  The cluster's eight areas must show exactly
# what the eight windows show on a bare X server, at the layout's places;
# between them the desktop shows through; a strip drag moves the whole game
# where input can be sent; a close request ends the game with status 0.
# Usage: one_window_e2e.sh <vexmo> <x11probe> sway|weston|ratpoison|openbox xwayland|native|x11
set -u
VEXMO=$1
X11PROBE=$2
DESKTOP=$3
ROUTE=$4
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/one_window_lib.sh"

make_reference
pass "reference: the eight windows' cluster on a bare X server"

ROUTE_ENV=()
case $DESKTOP in
  sway) start_sway "$ROUTE" ;;
  weston) start_weston "$ROUTE" ;;
  openbox)
    start_xvfb
    start_wm openbox
    # openbox places windows where they ask: the form is forced here.
    ROUTE_ENV=(DISPLAY="$DISPLAY" VEXMO_WINDOWS=one)
    ;;
  ratpoison)
    start_xvfb
    start_wm ratpoison
    ROUTE_ENV=(DISPLAY="$DISPLAY")
    ;;
  *) fail "unknown desktop $DESKTOP" ;;
esac
env -u DISPLAY -u WAYLAND_DISPLAY "${ROUTE_ENV[@]}" "$VEXMO" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
for e in "${ROUTE_ENV[@]}"; do export "${e?}"; done

# Where the one window stands, as the desktop reports it.  Nothing on
# weston: natively nobody says, and its XWayland reports X11 positions that
# are not where weston shows the window; the cluster is found in the
# screenshot instead.
host_rect() {
  case $DESKTOP in
    sway) sway_window ;;
    weston) return 0 ;;
    *) windows | awk '{print $2, $3, $4, $5; exit}' ;;
  esac
}
# How many windows of the game the desktop shows; nothing where nobody says.
shown_windows() {
  case $DESKTOP in
    sway) sway_windows_count ;;
    weston) ;;
    *) windows | wc -l ;;
  esac
}
take_shot() {
  case $DESKTOP in
    sway) sway_shot "$1" ;;
    weston) weston_shot "$1" ;;
    *) import -window root "$WORK/$1.png" ;;
  esac
}

# The picture settles once the shuffle is over: then every area matches.
where= left=-1 shots_missed=0
for _ in $(seq 150); do
  # A crashed weston takes its XWayland and the game with it: that is a skip.
  [ "$DESKTOP" = weston ] && weston_alive
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(tail -n 3 "$WORK/game.log")"
  # The placement probe shows two windows for a moment; eight mean the game
  # took the desktop for one that places them.
  [ "$(shown_windows)" -ge 8 ] 2>/dev/null && fail "the game chose eight windows under $DESKTOP"
  rect=$(host_rect)
  if ! take_shot game; then
    # A desktop with no game window still screenshots; one that fails every
    # time cannot be looked at here (a headless sway with no usable
    # /dev/shm draws nothing and refuses grim its output): that is said in
    # one line and the test is skipped.
    shots_missed=$((shots_missed + 1))
    if [ "$shots_missed" -ge 5 ]; then
      echo "SKIP: $DESKTOP ($ROUTE) takes no screenshot here: $(tail -n 1 "$WORK/shot.err" 2>/dev/null)"
      exit 77
    fi
    sleep 0.1
    continue
  fi
  shots_missed=0
  if [ -n "$rect" ]; then
    read -r HX HY HW HH <<<"$rect"
    where="$HX $HY"
  else
    where=$(locate_cluster game)
  fi
  if [ -n "$where" ]; then
    left=$(area_differences game $where)
    [ "$left" = 0 ] && break
  fi
  sleep 0.1
done
[ -n "$where" ] || fail "the cluster is nowhere on the screen"
[ "$left" = 0 ] || fail "at ($where) the cluster's areas differ from the eight windows' in $left pixels"
if [ -n "$rect" ]; then
  [ "$HW $HH" = "$CLUSTER_W $CLUSTER_H" ] || fail "the one window is $HW x $HH, not the cluster's $CLUSTER_W x $CLUSTER_H"
  shown=$(shown_windows)
  [ "$shown" = 1 ] || fail "$DESKTOP shows $shown windows of the game"
fi
pass "$DESKTOP ($ROUTE): one window at ($where), its eight areas pixel for pixel the eight windows' cluster"

# Between the strips the desktop shows, not the window's background: the
# pixel between the outer and the inner left strip is the one left of the
# cluster on the same row, on a plain background.
read -r WX WY <<<"$where"
gap=$(pixel game $((WX + 20)) $((WY + 120)))
outside=$(pixel game $((WX - 3)) $((WY + 120)))
if [ "$DESKTOP" = weston ]; then
  [ "$gap" != "0 0 0" ] || fail "the gap between the strips is black"
else
  [ "$gap" = "$outside" ] || fail "the gap between the strips shows ($gap), the desktop ($outside)"
fi
pass "$DESKTOP ($ROUTE): the desktop shows between the strips"

# A drag of the top strip moves the one window, the areas with it.
if [ "$DESKTOP" = openbox ]; then
  xdotool mousemove $((WX + 150)) $((WY + 4)) mousedown 1
  # The window manager takes the pointer over once the game asks it to,
  # which a hand is slower than.
  sleep 0.2
  for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 20 16; sleep 0.02; done
  xdotool mouseup 1
  moved=
  for _ in $(seq 100); do
    read -r MX MY _ _ <<<"$(host_rect)"
    [ "$MX $MY" = "$((WX + 100)) $((WY + 80))" ] && { moved=1; break; }
    sleep 0.05
  done
  [ -n "$moved" ] || fail "after a (+100, +80) drag of the top strip the window stands at ($MX, $MY), from ($WX, $WY)"
  for _ in $(seq 50); do
    take_shot dragged
    left=$(area_differences dragged "$MX" "$MY")
    [ "$left" = 0 ] && break
    sleep 0.05
  done
  [ "$left" = 0 ] || fail "after the drag the areas differ from the cluster in $left pixels"
  pass "$DESKTOP: a strip drag moves the whole game by the pointer's way"
else
  # No pointer reaches the clients of a headless sway (it has no input
  # device), XTest input crashes weston's headless XWayland, and ratpoison
  # lets no window be moved.
  echo "note: no drag under $DESKTOP here; the drag is tested under openbox"
fi

# The close request of the desktop.
case $DESKTOP/$ROUTE in
  sway/*) swaymsg -q "[pid=$GAME_PID] kill" ;;
  weston/native)
    echo "note: nothing asks weston to close a native window from outside; the game is ended instead"
    kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null; GAME_PID=
    exit 0 ;;
  *) "$X11PROBE" close "$(windows | awk '{print $1; exit}')" ;;
esac
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "the game exited with status $GAME_STATUS"
pass "$DESKTOP ($ROUTE): a close request ends the game with status 0"
