#!/usr/bin/env bash
# Random input to the real game under a window manager: clicks on the board,
# strip drags (some past a screen edge and back), the menu dismissed or used
# for Mix, a layout or About, and keys.  Every few events the game must be
# alive with its eight windows, the board the size of the current layout and
# the cluster whole around it; at the end resident memory must be flat and a
# close request must end the game with status 0.
#
# Seeded and replayable: the same seed every run unless VEXMO_E2E_SEED (or
# VEXMO_TEST_SEED, for every seeded test at once) gives another; the seed and
# the event count are printed as a replay line, and VEXMO_E2E_EVENTS sets the
# count.  The event kinds and their random numbers are drawn up front, so a
# run sends the same sequence whatever the game does and however busy the
# machine is; VEXMO_E2E_LOG names a file that receives the list of events
# sent.
# Usage: random_input_e2e.sh <vexmo> <x11probe> [openbox|mutter|none]
set -u
VEXMO=$1
PROBE=$2
# One look at the game's windows takes a good part of a second on a busy
# machine, and a check asks about each window; a snapshot answers those
# questions from a single look.  Polls and waits clear it first.
X11PROBE=cached_probe
PROBE_CACHE=
cached_probe() {
  if [ "$1" = list ] && [ -n "$PROBE_CACHE" ]; then echo "$PROBE_CACHE"; else "$PROBE" "$@"; fi
}
snapshot() { PROBE_CACHE=$("$PROBE" list "$GAME_PID"); }
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/wm_checks.sh"

SEED=${VEXMO_E2E_SEED:-${VEXMO_TEST_SEED:-19}}
EVENTS=${VEXMO_E2E_EVENTS:-40}
REPLAY="replay: VEXMO_E2E_SEED=$SEED VEXMO_E2E_EVENTS=$EVENTS"
echo "$REPLAY"

# Growth of resident memory between the warm-up and the end that fails the
# test.  The two samples follow the same layout selection (the largest
# board), so the board, its picture and the windows' backing stores have the
# same size at both; what is left is the toolkit's and the allocator's
# noise, 0 to 0.6 MiB over a run here.  Over a run's thirty-odd events, a
# dozen or more of them menus, 2 MiB is crossed by anything of a few hundred
# KiB kept per menu, Mix, About box or layout selection (a board picture of
# the largest layout is 0.3 MiB), or by a window kept per About box.
MAX_GROWTH_KB=2048

# ---- the layout catalogue: the board's size for each menu entry -------------
COLS=("${LAYOUT_COLS[@]}"); ROWS=("${LAYOUT_ROWS[@]}"); NAMES=("${LAYOUT_NAMES[@]}")
NLEVELS=${#COLS[@]}
[ "$NLEVELS" -gt 1 ] || fail "no layouts in $LAYOUT_FACTS"
CUR=0        # the layout shown: the first one at start-up
BIG=0        # the largest board, selected before each memory sample
for i in "${!COLS[@]}"; do
  [ $((COLS[i] * ROWS[i])) -gt $((COLS[BIG] * ROWS[BIG])) ] && BIG=$i
done

# ---- the event sequence --------------------------------------------------------
# kind:weight; a layout selection costs its two-second look at the solved
# board, so it is rarer.
KINDS=(slide:30 click:10 strip_click:4 drag:16 edge_drag:5 menu_dismiss:6 mix:3 layout:3 about:4
       escape:5 shift_f10:4)
RANDOM=$SEED
total=0
for kw in "${KINDS[@]}"; do total=$((total + ${kw#*:})); done
SEQ=(); RND=()
for ((i = 0; i < EVENTS; i++)); do
  pick=$((RANDOM % total))
  for kw in "${KINDS[@]}"; do
    pick=$((pick - ${kw#*:}))
    [ "$pick" -lt 0 ] && { SEQ+=("${kw%:*}"); break; }
  done
  RND+=("$RANDOM $RANDOM $RANDOM $RANDOM $RANDOM")
done

LOG=$WORK/events.log
: >"$LOG"
declare -A COUNT
N=0
T0=${EPOCHREALTIME/./}
# "#<event> [<seconds since start>] <what was sent>"
log() {
  local us=$((${EPOCHREALTIME/./} - T0))
  printf '#%d [%d.%ds] %s\n' "$N" $((us / 1000000)) $((us / 100000 % 10)) "$*" >>"$LOG"
}

# A failure says what led to it and how to replay it.
eval "lib_$(declare -f fail)"
fail() {
  {
    echo "--- the last events (of $N):"
    tail -n 12 "$LOG"
    echo "$REPLAY"
    echo "(or up to the failing event: VEXMO_E2E_SEED=$SEED VEXMO_E2E_EVENTS=$N)"
  } >&2
  lib_fail "$@"
}

alive() { [ -d "/proc/$GAME_PID" ] && ! grep -q '^State:.*Z' "/proc/$GAME_PID/status"; }

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }

wait_popup() {  # wait_popup yes|no <tenths of a second>
  PROBE_CACHE=
  for _ in $(seq "$2"); do
    if [ "$1" = yes ]; then [ -n "$(popups)" ] && return 0
    else [ -z "$(popups)" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# The board's rectangle as it stands now.
board_rect() { read -r BX BY BW BH <<<"$(geometry_of "$BOARD_ID")"; }

# A point on the visible part of the board, from two random numbers.
board_point() {
  local x0=$((BX < 0 ? 0 : BX)) y0=$((BY < 0 ? 0 : BY))
  local x1=$((BX + BW > SCREEN_W ? SCREEN_W : BX + BW)) y1=$((BY + BH > SCREEN_H ? SCREEN_H : BY + BH))
  PX=$((x0 + 2 + $1 % (x1 - x0 - 4))); PY=$((y0 + 2 + $2 % (y1 - y0 - 4)))
}

clamp_x() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -ge "$SCREEN_W" ] && v=$((SCREEN_W - 1)); echo "$v"; }
clamp_y() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -ge "$SCREEN_H" ] && v=$((SCREEN_H - 1)); echo "$v"; }

# Press at (x, y), move there plus (dx, dy) in three steps, release.
drag_from() {
  local x=$1 y=$2 dx=$3 dy=$4 step
  xdotool mousemove "$x" "$y" mousedown 1
  for step in 1 2 3; do
    xdotool mousemove $((x + dx * step / 3)) $((y + dy * step / 3))
    sleep 0.04
  done
  sleep 0.1
  xdotool mouseup 1
}

# A point on the visible part of a strip: along it from a random number,
# across it in its middle.  Empty when none of it is on the screen.
strip_point() {
  local x y w h x0 x1 y0 y1
  read -r x y w h <<<"$(geometry_of "$1")"
  x0=$((x < 0 ? 0 : x)); y0=$((y < 0 ? 0 : y))
  x1=$((x + w > SCREEN_W ? SCREEN_W : x + w)); y1=$((y + h > SCREEN_H ? SCREEN_H : y + h))
  SPX=; SPY=
  [ "$x1" -gt "$x0" ] && [ "$y1" -gt "$y0" ] || return 1
  if [ "$w" -gt "$h" ]; then
    SPX=$((x0 + $2 % (x1 - x0))); SPY=$(((y0 + y1) / 2))
  else
    SPX=$(((x0 + x1) / 2)); SPY=$((y0 + $2 % (y1 - y0)))
  fi
}

# Opens the menu with a right click on the board.
open_menu() {
  snapshot
  board_rect
  board_point "$1" "$2"
  click "$PX" "$PY" 3
  wait_popup yes 30 || fail "a right click on the board at $PX,$PY opened no menu"
}

# After a layout selection or a Mix the game is busy (the two-second look at
# the solved board, the shuffle's animation) and holds back input meanwhile;
# it answers again once a right click opens the menu.
await_game() {
  snapshot
  board_rect
  board_point 7 11
  click "$PX" "$PY" 3
  wait_popup yes 150 || fail "the game did not answer a right click within 15 s after $1"
  xdotool key Escape
  wait_popup no 30 || fail "Escape left the menu open (after $1)"
}

select_layout() {
  open_menu "$1" "$2"
  point_at_layout "$3" 0.1
  xdotool key Return
  CUR=$3
  await_game "selecting \"${NAMES[$3]}\""
}

# The board's cells that hold a tile next to a hole, "col row" per line, told
# apart by colour: tiles are bright pink to brown cushions, walls a light
# grey, and holes show the background texture, darker or of another hue.
slidable_cells() {
  "$PROBE" grab "$BOARD_ID" "$WORK/board.png" 2>/dev/null || return 0
  "$PROBE" cells "$WORK/board.png" "${COLS[CUR]}" "${ROWS[CUR]}" 2>/dev/null |
    awk -v C="${COLS[CUR]}" -v R="${ROWS[CUR]}" '
      { c = $1; r = $2; v[1] = $3; v[2] = $4; v[3] = $5
        tile[c, r] = v[1] >= 115 && v[1] - v[2] >= 25
        lo = v[1]; hi = v[1]
        for (i = 2; i <= 3; i++) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i] }
        hole[c, r] = !tile[c, r] && !(hi - lo <= 8 && lo >= 90) }
      END { for (r = 0; r < R; r++) for (c = 0; c < C; c++)
              if (tile[c, r] && (hole[c - 1, r] || hole[c + 1, r] || hole[c, r - 1] || hole[c, r + 1]))
                print c, r }'
}

# The checks after every few events.
check() {
  local what=$1 ids w h held=
  snapshot
  alive || { wait "$GAME_PID"; fail "the game ended (status $?) after $what"; }
  ids=$(windows | cut -d' ' -f1 | tr '\n' ' ')
  [ "$ids" = "$START_IDS" ] || fail "after $what the game's windows are: $(windows | tr '\n' ';') (at start: $START_IDS)"
  [ -z "$(popups)" ] || fail "a menu is still open after $what: $(popups | tr '\n' ';')"
  read -r _ _ w h <<<"$(geometry_of "$BOARD_ID")"
  [ "$w $h" = "$((COLS[CUR] * CELL_W)) $((ROWS[CUR] * CELL_H))" ] ||
    fail "after $what the board is ${w}x$h, \"${NAMES[CUR]}\" is $((COLS[CUR] * CELL_W))x$((ROWS[CUR] * CELL_H))"
  # The window manager may still be placing windows a moment after a release.
  for _ in $(seq 10); do
    held=$(expect_cluster_whole "after $what" 2>/dev/null) && break
    sleep 0.1
    snapshot
  done
  [ -n "$held" ] || { expect_cluster_whole "after $what" >/dev/null || fail "(the cluster, above)"; }
  CHECKS=$((CHECKS + 1))
}

# Waits (3 s at most) until two looks at the windows 0.3 s apart agree.
wait_still() {
  local last now
  last=$("$PROBE" list "$GAME_PID")
  for _ in $(seq 10); do
    sleep 0.3
    now=$("$PROBE" list "$GAME_PID")
    [ "$now" = "$last" ] && return 0
    last=$now
  done
}

# ---- the events ------------------------------------------------------------------
ev_slide() {
  local cells n c r
  cells=$(slidable_cells)
  n=$(grep -c . <<<"$cells")
  if [ "$n" -eq 0 ]; then ev_click "$@"; return; fi
  read -r c r <<<"$(sed -n "$(($1 % n + 1))p" <<<"$cells")"
  board_rect
  PX=$((BX + 1 + c * CELL_W + 3 + $2 % (CELL_W - 6))); PY=$((BY + 1 + r * CELL_H + 3 + $3 % (CELL_H - 6)))
  click "$(clamp_x $PX)" "$(clamp_y $PY)"
  sleep 0.15
  log "slide: tile ($c, $r) of $n next to a hole, at $PX,$PY"
}

ev_click() {
  board_rect
  board_point "$2" "$3"
  click "$PX" "$PY"
  sleep 0.15
  log "click on the board at $PX,$PY"
}

pick_strip() { strip_ids | sed -n "$(($1 % 6 + 1))p"; }

ev_strip_click() {
  local s
  s=$(pick_strip "$1")
  strip_point "$s" "$2" || { log "strip click: strip $s off the screen"; return; }
  click "$SPX" "$SPY"
  sleep 0.1
  log "click on strip $s at $SPX,$SPY"
}

# A small drag, drawn towards the middle of the screen so the game stays on it.
ev_drag() {
  local s dx dy
  s=$(pick_strip "$1")
  strip_point "$s" "$2" || { log "drag: strip $s off the screen"; return; }
  board_rect
  dx=$(($3 % 81 - 40 + (SCREEN_W / 2 - BX - BW / 2) / 6))
  dy=$(($4 % 81 - 40 + (SCREEN_H / 2 - BY - BH / 2) / 6))
  dx=$(($(clamp_x $((SPX + dx))) - SPX)); dy=$(($(clamp_y $((SPY + dy))) - SPY))
  drag_from "$SPX" "$SPY" "$dx" "$dy"
  log "drag strip $s from $SPX,$SPY by ($dx, $dy)"
}

# Pushes the game past one screen edge so that strips (and maybe the panel)
# would stand off the screen, while a third or more of the board stays on it
# (openbox holds back a window that would keep less than about a tenth of
# itself on the screen); released there, checked, then brought back by the
# same way from the same strip and checked again: moved back by exactly that
# way (to where it was, unless the window manager held the board), and
# whole.
ev_edge_drag() {
  local edge s dx=0 dy=0 before pushed vw vh
  board_rect
  before="$BX $BY"
  edge=$(($1 % 4))
  # How much of the board stays on the screen.
  vw=$((BW / 3 + $2 % (BW * 2 / 3 - 10))); vh=$((BH / 3 + $2 % (BH * 2 / 3 - 10)))
  case $edge in
    0) s=$(strip_at $(strip_offset 5 "$BW" "$BH")); dx=$((vw - BX - BW)) ;;    # left
    1) s=$(strip_at $(strip_offset 4 "$BW" "$BH")); dx=$((SCREEN_W - vw - BX)) ;; # right
    2) s=$(strip_at $(strip_offset 1 "$BW" "$BH")); dy=$((vh - BY - BH)) ;;    # top
    3) s=$(strip_at $(strip_offset 0 "$BW" "$BH")); dy=$((SCREEN_H - vh - BY)) ;; # bottom
  esac
  # A strip whose place is off the screen may be held back there.
  [ -n "$s" ] || { log "edge drag $edge: the strip to press is not at its place"; return; }
  strip_point "$s" "$3" || { log "edge drag: strip $s off the screen"; return; }
  dx=$(($(clamp_x $((SPX + dx))) - SPX)); dy=$(($(clamp_y $((SPY + dy))) - SPY))
  drag_from "$SPX" "$SPY" "$dx" "$dy"
  log "edge drag strip $s from $SPX,$SPY by ($dx, $dy) past edge $edge"
  # The window manager may hold a window back a moment after it let it go
  # there, and the game then forms the cluster around it: the way back is
  # measured, and its strip found, once the windows stand still.
  wait_still
  check "a drag past a screen edge"
  board_rect
  pushed="$BX $BY"
  # Mutter holds back a board that openbox lets go; the cluster then stands
  # around the board where it is held.
  [ "$pushed" = "$((${before% *} + dx)) $((${before#* } + dy))" ] || log "the board was held at $pushed"
  strip_point "$s" "$3" || fail "the dragged strip $s is off the screen after its drag"
  drag_from "$SPX" "$SPY" $((-dx)) $((-dy))
  log "edge drag back strip $s from $SPX,$SPY by ($((-dx)), $((-dy)))"
  check "a drag back from a screen edge"
  board_rect
  [ "$BX $BY" = "$((${pushed% *} - dx)) $((${pushed#* } - dy))" ] ||
    fail "the drag back by ($((-dx)), $((-dy))) moved the board from $pushed to $BX $BY (from $before before the drag out)"
}

ev_menu_dismiss() {
  open_menu "$1" "$2"
  if [ $(($3 % 3)) -eq 0 ]; then
    # A click on the desktop beside the game closes the menu too.
    board_rect
    local x=$((BX > SCREEN_W / 2 ? 2 : SCREEN_W - 3))
    click "$x" $((SCREEN_H - 3))
    log "menu at $PX,$PY dismissed by a click at $x,$((SCREEN_H - 3))"
  else
    xdotool key Escape
    log "menu at $PX,$PY dismissed by Escape"
  fi
  wait_popup no 30 || fail "the menu stayed open"
}

ev_mix() {
  open_menu "$1" "$2"
  xdotool key Down Down Return
  log "menu at $PX,$PY: Mix"
  await_game "Mix"
}

ev_layout() {
  local k=$(($3 % NLEVELS))
  log "menu: Game > \"${NAMES[k]}\""
  select_layout "$1" "$2" "$k"
}

ev_about() {
  local about ax ay aw ah x y b
  open_menu "$1" "$2"
  xdotool key Down Return
  PROBE_CACHE=
  for _ in $(seq 50); do
    about=$(windows | grep -v -w -F -e "$(tr ' ' '\n' <<<"$START_IDS" | grep .)" | head -n1)
    [ -n "$about" ] && break
    sleep 0.1
  done
  [ -n "$about" ] || fail "\"About...\" opened no window"
  read -r _ ax ay aw ah <<<"$about"
  # The box draws its own frame and caption bar (a 3-pixel edge, 18 pixels
  # of caption): a left press on the caption moves the box, as any caption
  # does.  Every click inside the frame closes it.
  x=$((ax + 4 + $3 % (aw - 8))); y=$((ay + 24 + $4 % (ah - 28))); b=$((1 + 2 * ($5 % 2)))
  sleep 0.2
  click "$x" "$y" "$b"
  log "menu at $PX,$PY: About, box $aw x $ah at $ax,$ay closed by button $b at $x,$y"
  PROBE_CACHE=
  for _ in $(seq 30); do
    [ "$(windows | wc -l)" -eq 8 ] && return 0
    sleep 0.1
  done
  fail "the About box is still open after a click in it: $(windows | tr '\n' ';')"
}

ev_escape() {
  xdotool key Escape
  sleep 0.1
  log "Escape to $(focused_window)"
}

# The keyboard's way to the menu: Shift+F10 on the board, then Escape.
ev_shift_f10() {
  timeout 5 xdotool windowfocus --sync "$BOARD_ID" 2>/dev/null
  xdotool key shift+F10
  wait_popup yes 30 || fail "Shift+F10 on the board opened no menu"
  log "Shift+F10: menu at $(popups | head -n1 | cut -d' ' -f2,3), dismissed by Escape"
  xdotool key Escape
  wait_popup no 30 || fail "Escape left the menu open"
}

# ---- the run -----------------------------------------------------------------------
start_xvfb
start_wm "${3:-openbox}"
start_game
wait_windows 8
find_board
START_IDS=$(windows | cut -d' ' -f1 | tr '\n' ' ')
await_game "start-up"
CHECKS=0
check "start-up"

# The sequence up to any event is the same whatever the event count, so a
# failure replays with the count cut to the failing event.
WARMUP=10
RSS_WARM=
for ((N = 1; N <= EVENTS; N++)); do
  kind=${SEQ[N - 1]}
  snapshot
  # shellcheck disable=SC2086
  "ev_$kind" ${RND[N - 1]}
  COUNT[$kind]=$((${COUNT[$kind]:-0} + 1))
  case $kind in
    layout | mix | about | menu_dismiss | shift_f10 | edge_drag) check "$kind (event $N)" ;;
    *) [ $((N % 3)) -eq 0 ] && check "$kind (event $N)" ;;
  esac
  if [ "$N" -eq "$WARMUP" ]; then
    log "memory sample: Game > \"${NAMES[BIG]}\""
    select_layout 5 5 "$BIG"
    check "the warm-up's layout selection"
    RSS_WARM=$(rss_kb)
  fi
done
N=$((N - 1))
check "the last event"

if grep -q libasan "/proc/$GAME_PID/maps"; then
  # AddressSanitizer holds freed memory back for a while, so resident memory
  # grows whatever the game does; LeakSanitizer looks for leaks at the exit.
  pass "memory: left to LeakSanitizer at the exit"
elif [ -n "$RSS_WARM" ]; then
  log "memory sample: Game > \"${NAMES[BIG]}\""
  select_layout 5 5 "$BIG"
  check "the last layout selection"
  RSS_END=$(rss_kb)
  [ $((RSS_END - RSS_WARM)) -le $MAX_GROWTH_KB ] ||
    fail "resident memory grew from $RSS_WARM kB after the warm-up to $RSS_END kB at the end"
  pass "resident memory after the warm-up $RSS_WARM kB, at the end $RSS_END kB"
fi

summary=$(for k in "${!COUNT[@]}"; do echo "$k ${COUNT[$k]}"; done | sort | tr '\n' ',' | sed 's/,$//; s/,/, /g')
pass "$N random events under $WM, checked $CHECKS times: $summary"

target=$(windows | cut -d' ' -f1 | sed -n "$((SEED % 8 + 1))p")
"$X11PROBE" close "$target"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "a close request to $target ended the game with status $GAME_STATUS"
pass "a close request to window $target ends the game with status 0"
[ -n "${VEXMO_E2E_LOG:-}" ] && cp "$LOG" "$VEXMO_E2E_LOG"
echo "$REPLAY"
