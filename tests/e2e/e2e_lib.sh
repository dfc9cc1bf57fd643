# Helpers for the end-to-end tests: an Xvfb of our own (with a window
# manager on it if asked), the game started as a player would, its windows
# found by geometry, screenshots and clicks.  Pictures are PNG files that
# x11probe grabs and reads itself, whatever image tools the machine has.
# Sourced by the test scripts; needs VEXMO and X11PROBE set.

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

# A test that starts more than these defines cleanup_more, which runs first.
cleanup() {
  declare -F cleanup_more >/dev/null && cleanup_more
  [ -n "${CATCH_PID:-}" ] && kill "$CATCH_PID" 2>/dev/null
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  # The window manager runs in a process group of its own, with the
  # session bus that mutter's dbus-run-session starts.
  [ -n "$WM_PID" ] && kill -- "-$WM_PID" 2>/dev/null && sleep 0.2
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the game printed: a sanitizer's report, a toolkit warning.
  [ -s "$WORK/game.log" ] && { echo "--- the game's output (last 60 lines):"; tail -n 60 "$WORK/game.log"; } >&2
  [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null && echo "(our Xvfb is gone: something else ended it)" >&2
  [ -n "${E2E_KEEP:-}" ] && cp -r "$WORK" "$E2E_KEEP" && echo "kept screenshots in $E2E_KEEP" >&2
  exit 1
}

pass() { echo "ok - $*"; }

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

# point_at_layout <index> [pause]: with the popup menu open, goes down to
# "Game", into it (waiting the pause, 0.2 s, for the submenu) and down to
# that layout, ready for Return.
point_at_layout() {
  local keys=() k
  for ((k = 0; k < GAME_MENU_DOWNS; k++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Right
  sleep "${2:-0.2}"
  for ((k = 0; k < $1; k++)); do xdotool key Down; done
}

start_xvfb() {
  exec 3> "$WORK/display"
  # -noreset: the server must not restart when the game exits, or the next
  # start can find it refusing connections for a moment.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 400); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

# start_wm <name>: a window manager on our display, as players have one, in
# a process group of its own: openbox; mutter (GNOME's, compositing, with
# shadows); KWin on X11; xfwm4 without and with its compositor; i3 with the
# least config a player writes; IceWM with its own defaults and taskbar;
# ratpoison, which puts every window where it likes.
start_wm() {
  WM=$1
  # A window manager announces itself on the root window once it runs;
  # ratpoison with its short list of supported hints.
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
    ratpoison)
      announce=_NET_SUPPORTED
      setsid ratpoison >"$WORK/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $WM" ;;
  esac
  WM_PID=$!
  for _ in $(seq 600); do
    xprop -root "$announce" 2>/dev/null | grep -q "^$announce(" && return 0
    sleep 0.05
  done
  fail "$WM did not start: $(tail -n 5 "$WORK/wm.log")"
}

start_game() {
  "$VEXMO" "$@" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# The game started and seen through its opening: the eight windows up, the
# board shown solved with its marquee and then shuffled, the board's window
# found (BOARD_*).  Where most play-throughs begin.  (A variable set on this
# call reaches every command of the wait as well, not only the game.)
start_game_shuffled() {
  start_game "$@"
  catch_solved
  wait_windows 8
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

# The game's mapped top-level windows, "id x y w h" per line, popups excluded.
windows() {
  "$X11PROBE" list "$GAME_PID" | awk '$6 == "managed" {print $1, $2, $3, $4, $5}' | sort
}

popups() {
  "$X11PROBE" list "$GAME_PID" | awk '$6 == "override" {print $1, $2, $3, $4, $5}'
}

wait_windows() {
  local want=$1
  for _ in $(seq 600); do
    [ "$(windows | wc -l)" -eq "$want" ] && return 0
    sleep 0.05
  done
  fail "expected $want windows, saw: $(windows | tr '\n' ';')"
}

# Finds the board window and the panel: the board is the window right above
# the panel, 6 pixels apart and left-aligned.  Sets BOARD_* and PANEL_*;
# waits for the windows to be laid out, which the first timer tick does.
find_board() {
  local list
  for _ in $(seq 400); do
    list=$(windows)
    BOARD_ID=
    board_below_panel "$list"
    [ -n "$BOARD_ID" ] && return 0
    sleep 0.05
  done
  fail "no board window among: $(echo "$list" | tr '\n' ';')"
}

board_below_panel() {
  read -r BOARD_ID BOARD_X BOARD_Y BOARD_W BOARD_H PANEL_ID PANEL_X PANEL_Y PANEL_W PANEL_H < <(
    echo "$1" | awk '{ id[NR]=$1; x[NR]=$2; y[NR]=$3; w[NR]=$4; h[NR]=$5 }
      END { for (i = 1; i <= NR; i++) for (j = 1; j <= NR; j++)
              if (i != j && x[i] == x[j] && y[j] == y[i] + h[i] + 6 && w[i] > 16 && h[i] > 10)
                print id[i], x[i], y[i], w[i], h[i], id[j], x[j], y[j], w[j], h[j] }' | head -n1)
}

# A screenshot of the screen as the player sees it.  A compositing window
# manager draws shadows over the windows' edges and shows the windows'
# pictures a little late, so pictures compared pixel for pixel, and the
# marquee that tells the game's state, come from the windows themselves
# (WINDOW_PIXELS=1): the panel before and after the board, so that a board
# taken between two panels that show the marquee was taken before the
# shuffle began.  "shot <name> windows" leaves the screen out.
shot() {
  if [ "${WINDOW_PIXELS:-0}" = 1 ] && [ -n "${BOARD_ID:-}" ]; then
    grab "$PANEL_ID" "$1.panel0"
    grab "$BOARD_ID" "$1.board"
    grab "$PANEL_ID" "$1.panel"
    [ "${2:-}" = windows ] && return 0
  fi
  grab root "$1"
}

# grab <window id|root> <name>: the window's own pixels as a picture.
grab() { "$X11PROBE" grab "$1" "$WORK/$2.png"; }

# crop <shot> <name> <x> <y> <w> <h>: a part of a screenshot as its own file.
crop() { "$X11PROBE" crop "$WORK/$1.png" "$WORK/$2.png" "$3" "$4" "$5" "$6"; }

# A picture by name (a screenshot or crop of this run) or by path.
pic() { case $1 in */*) echo "$1" ;; *) echo "$WORK/$1.png" ;; esac; }

# Number of pixels that differ between two pictures of the same size.
differ() { "$X11PROBE" differ "$(pic "$1")" "$(pic "$2")"; }

# expect_same <crop> <reference.png>: E2E_REFRESH=1 writes the reference
# instead (look at it before committing it).
expect_same() {
  if [ -n "${E2E_REFRESH:-}" ]; then cp "$(pic "$1")" "$2"; return 0; fi
  [ "$(differ "$1" "$2")" = 0 ]
}

# The board picture starts inside the window's 1-pixel border; the window is
# exactly the picture's size, so the picture's last column and row are cut.
board_x() { echo $((BOARD_X + 1 + $1)); }
board_y() { echo $((BOARD_Y + 1 + $1)); }

# crop_board <shot> <name> <x> <y> <w> <h>: a part of the board picture,
# from the screenshot or from the board window's own pixels.
crop_board() {
  if [ "${WINDOW_PIXELS:-0}" = 1 ]; then
    "$X11PROBE" crop "$WORK/$1.board.png" "$WORK/$2.png" $(($3 + 1)) $(($4 + 1)) "$5" "$6"
  else
    crop "$1" "$2" "$(board_x "$3")" "$(board_y "$4")" "$5" "$6"
  fi
}
board_crop() { crop_board "$1" "$2" 0 0 $((BOARD_W - 2)) $((BOARD_H - 2)); }
panel_crop() {
  if [ "${WINDOW_PIXELS:-0}" = 1 ]; then
    cp "$WORK/$1.panel.png" "$WORK/$2.png"
  else
    crop "$1" "$2" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H"
  fi
}

# The visible part of board cell (col, row) in a screenshot.
cell() { crop_board "$1" "$2" $(($3 * CELL_W)) $(($4 * CELL_H)) $((CELL_W - 2)) $((CELL_H - 2)); }

# Pixels of the panel that belong to the marquee's red band.
# A compositor shows a window's pictures a little later than the window
# has them, so with WINDOW_PIXELS the panel's own pixels tell the game's
# state; "marquee_pixels <shot> screen" counts what the screen shows.
# -1 when the picture cannot be read: neither "shown" nor "gone".
red_pixels() { "$X11PROBE" red "$@" || echo -1; }
marquee_pixels() {
  if [ "${WINDOW_PIXELS:-0}" = 1 ] && [ "${2:-}" != screen ]; then
    local before after
    before=$(red_pixels "$WORK/$1.panel0.png")
    after=$(red_pixels "$WORK/$1.panel.png")
    echo $((before < after ? before : after))
  else
    red_pixels "$WORK/$1.png" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H"
  fi
}

# Red, green and blue of a screen pixel.
pixel() { "$X11PROBE" rgb "$WORK/$1.png" "$2" "$3"; }

click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

# strip_places <L> <T> <W> <H> <panel height> [scale]: "x y w h" of the six
# strips the layout puts around a W x H board at (L, T), every distance
# times the screen's scale.
strip_places() {
  local L=$1 T=$2 W=$3 H=$4 Ph=$5 s=${6:-1}
  local R=$((L + W)) B=$((T + H + PANEL_GAP * s + Ph))
  local side=$(((SIDE_GAP + SIDE_W) * s)) band=$(((BAND_GAP + BAND_H) * s))
  printf '%s\n' \
    "$((L - side)) $((T - band)) $((W + 2 * side)) $((BAND_H * s))" \
    "$((L - side)) $((B + BAND_GAP * s)) $((W + 2 * side)) $((BAND_H * s))" \
    "$((L - side)) $T $((SIDE_W * s)) $((B - T))" \
    "$((R + SIDE_GAP * s)) $T $((SIDE_W * s)) $((B - T))" \
    "$((L - 2 * side)) $((T - band)) $((SIDE_W * s)) $((B - T + 2 * band))" \
    "$((R + side + SIDE_GAP * s)) $((T - band)) $((SIDE_W * s)) $((B - T + 2 * band))"
}

# strip_offset <n> <W> <H>: "dx dy" of strip n (0-5, in strip_places' order:
# bands above and below, inner left and right, outer left and right) from
# the top-left corner of a W x H board, the panel PANEL_H high.
strip_offset() { strip_places 0 0 "$2" "$3" "${PANEL_H:-0}" | sed -n "$(($1 + 1))p" | cut -d' ' -f1,2; }

# The solved board shows for two seconds only, which a loaded machine can
# let pass while a test still looks at the windows: catch_solved, called
# right after the game starts or a layout is chosen, has the probe watch for
# it in the background and keep the "solved" shot of the moment it showed.
CATCH_PID=
catch_solved() {
  local mode=screen
  [ "${WINDOW_PIXELS:-0}" = 1 ] && mode=windows
  "$X11PROBE" catch-solved 120 "$GAME_PID" "$mode" "$WORK/solved" &
  CATCH_PID=$!
}

# Waits for the solved board (the marquee runs only while the board is in
# order), then for the shuffle that follows the two-second look at it.
wait_solved_then_mixed() {
  [ -n "$CATCH_PID" ] || catch_solved
  wait "$CATCH_PID" || { CATCH_PID=; fail "the solved board's marquee never showed; windows: $(windows | tr '\n' ';')"; }
  CATCH_PID=
  for _ in $(seq 200); do
    sleep 0.1
    shot mixed
    [ "$(marquee_pixels mixed)" -eq 0 ] && break
  done
  [ "$(marquee_pixels mixed)" -eq 0 ] || fail "the marquee still runs after the shuffle"
  # Under a compositor the screen follows the windows' pictures: the panel
  # on screen hides the marquee too, a little later than the panel itself
  # (mutter may miss the last repaints of a quick run, which the game then
  # shows anew).  mutter_screen_e2e.sh compares the board on screen.
  if [ "${WINDOW_PIXELS:-0}" = 1 ]; then
    local waited=0
    while [ "$(marquee_pixels mixed screen)" -ne 0 ] && [ "$waited" -lt 30 ]; do
      sleep 0.1
      shot mixed
      waited=$((waited + 1))
    done
    [ "$(marquee_pixels mixed screen)" -eq 0 ] ||
      fail "$WM: the screen still shows the marquee $waited tries after the panel hid it"
  fi
  # The shuffle shows a hundred passes one after the other: it is over once
  # the board has held still for two seconds and three looks (a loaded
  # machine can hold the game back for a second mid-shuffle).
  local still_since=$SECONDS looks=1 deadline=$((SECONDS + 40)) board=mixed
  [ "${WINDOW_PIXELS:-0}" = 1 ] && board=mixed.board
  cp "$WORK/$board.png" "$WORK/still.png"
  while { [ $((SECONDS - still_since)) -lt 3 ] || [ "$looks" -lt 3 ]; } && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    shot mixed
    looks=$((looks + 1))
    if [ "$(differ "$board" still)" -ne 0 ]; then
      cp "$WORK/$board.png" "$WORK/still.png"
      still_since=$SECONDS
      looks=1
    fi
  done
}
