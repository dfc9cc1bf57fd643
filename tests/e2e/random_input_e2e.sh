#!/usr/bin/env bash
# Random input to the real game under a window manager: clicks on the board,
# strip drags, slow or flicked (some past a screen edge and back), the menu
# dismissed or used for Mix, a layout or About, and keys.  A drag must move
# the game by exactly the pointer's way; every few events the game must be
# alive with its one window and no menu left open, the board the size of
# the current layout and the game's footprint on the screen exactly the
# eight areas around it (a lost drag step, a strip or picture left behind, a
# crash or a hang fails); at the end resident memory must be flat (a leak
# per menu, Mix, About box or layout fails; under AddressSanitizer, which
# holds freed memory back, the test says so and ends skipped) and a close
# request must end the game with status 0.
#
# Seeded and replayable: the same seed every run unless VEXMO_E2E_SEED (or
# VEXMO_TEST_SEED, for every seeded test at once) gives another; the seed and
# the event count are printed as a replay line, and VEXMO_E2E_EVENTS sets the
# count.  The event kinds and their random numbers are drawn up front, so a
# run sends the same sequence whatever the game does and however busy the
# machine is; VEXMO_E2E_LOG names a file that receives the list of events
# sent.
# Usage: random_input_e2e.sh <vexmo> <x11probe> [openbox|none]
set -u
VEXMO=$1
X11PROBE=$2
. "$(dirname "$0")/e2e_lib.sh"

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
on_failure() {
  {
    echo "--- the last events (of $N):"
    tail -n 12 "$LOG"
    echo "$REPLAY"
    echo "(or up to the failing event: VEXMO_E2E_SEED=$SEED VEXMO_E2E_EVENTS=$N)"
  } >&2
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status"; }

# The board's rectangle as it stands now, "x y w h".
board_rect() {
  board_moved
  echo "$BOARD_X $BOARD_Y $BOARD_W $BOARD_H"
}

# board_point <r1> <r2>: "x y" of a point on the visible part of the board,
# from two random numbers.
board_point() {
  local bx by bw bh
  read -r bx by bw bh <<<"$(board_rect)"
  local x0=$((bx < 0 ? 0 : bx)) y0=$((by < 0 ? 0 : by))
  local x1=$((bx + bw > SCREEN_W ? SCREEN_W : bx + bw)) y1=$((by + bh > SCREEN_H ? SCREEN_H : by + bh))
  echo "$((x0 + 2 + $1 % (x1 - x0 - 4))) $((y0 + 2 + $2 % (y1 - y0 - 4)))"
}

clamp_x() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -ge "$SCREEN_W" ] && v=$((SCREEN_W - 1)); echo "$v"; }
clamp_y() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -ge "$SCREEN_H" ] && v=$((SCREEN_H - 1)); echo "$v"; }

# drag_from <x> <y> <dx> <dy> <pace>: press at (x, y), move there plus
# (dx, dy) in three steps, release; a flick with no pause at all when the
# pace is even, a slow drag with pauses otherwise.
drag_from() {
  local x=$1 y=$2 dx=$3 dy=$4 step args=()
  for step in 1 2 3; do
    args+=(mousemove $((x + dx * step / 3)) $((y + dy * step / 3)))
    [ $(($5 % 2)) -eq 0 ] || args+=(sleep 0.04)
  done
  xdotool mousemove "$x" "$y" mousedown 1 "${args[@]}" mouseup 1
}

# drag_kind <pace>: what drag_from makes of that pace.
drag_kind() { [ $(($1 % 2)) -eq 0 ] && echo flick || echo "slow drag"; }

# strip_point <n> <r>: "x y" of a point on the visible part of strip n:
# along it from a random number, across it in its middle.  False when none
# of it is on the screen.
strip_point() {
  board_moved
  # shellcheck disable=SC2046
  on_screen_point $(strip_rect "$1") "$2"
}

# expect_moved_by <x y before> <dx> <dy> <what>: the game's window stands
# where the drag put it.
expect_moved_by() {
  local x y
  read -r x y _ <<<"$1"
  wait_window_at $((x + $2)) $((y + $3)) "$4"
}

# open_board_menu <r1> <r2>: opens the menu with a right click on the
# board; prints where.
open_board_menu() {
  local at
  at=$(board_point "$1" "$2")
  # shellcheck disable=SC2086
  open_menu_at $at >/dev/null || exit 1
  echo "$at"
}

# After a layout selection or a Mix the game is busy (the two-second look at
# the solved board, the shuffle's animation) and holds back input meanwhile;
# it answers again once a right click opens the menu.
await_game() {
  local px py
  read -r px py <<<"$(board_point 7 11)"
  click "$px" "$py" 3
  wait_popup yes 150 || fail "the game did not answer a right click within 15 s after $1"
  close_menu "after $1"
}

select_layout() {
  open_board_menu "$1" "$2" >/dev/null || exit 1
  point_at_layout "$3"
  xdotool key Return
  CUR=$3
  await_game "selecting \"${NAMES[$3]}\""
}

# The board's cells that hold a tile next to a hole, "col row" per line, told
# apart by colour: tiles are bright pink to brown cushions, walls a light
# grey, and holes show the background texture, darker or of another hue.
slidable_cells() {
  shot cells_shot
  board_moved
  board_crop cells_shot board 2>/dev/null || return 0
  "$X11PROBE" cells "$WORK/board.png" "${COLS[CUR]}" "${ROWS[CUR]}" 2>/dev/null |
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
  local what=$1
  alive "$GAME_PID" || { wait "$GAME_PID"; fail "the game ended (status $?) after $what"; }
  [ "$(windows | cut -d' ' -f1)" = "$WIN_ID" ] ||
    fail "after $what the game's windows are: $(windows | tr '\n' ';') (at start: $WIN_ID)"
  [ -z "$(popups)" ] || fail "a menu is still open after $what: $(popups | tr '\n' ';')"
  find_board
  [ "$BOARD_W $BOARD_H" = "$((COLS[CUR] * CELL_W)) $((ROWS[CUR] * CELL_H))" ] ||
    fail "after $what the board is ${BOARD_W}x$BOARD_H, \"${NAMES[CUR]}\" is $((COLS[CUR] * CELL_W))x$((ROWS[CUR] * CELL_H))"
  expect_footprint "after $what"
  CHECKS=$((CHECKS + 1))
}

# ---- the events ------------------------------------------------------------------
ev_slide() {
  local cells n c r bx by px py
  cells=$(slidable_cells)
  n=$(grep -c . <<<"$cells")
  if [ "$n" -eq 0 ]; then ev_click "$@"; return; fi
  read -r c r <<<"$(sed -n "$(($1 % n + 1))p" <<<"$cells")"
  read -r bx by _ <<<"$(board_rect)"
  px=$((bx + 1 + c * CELL_W + 3 + $2 % (CELL_W - 6))); py=$((by + 1 + r * CELL_H + 3 + $3 % (CELL_H - 6)))
  click "$(clamp_x $px)" "$(clamp_y $py)"
  log "slide: tile ($c, $r) of $n next to a hole, at $px,$py"
}

ev_click() {
  local px py
  read -r px py <<<"$(board_point "$2" "$3")"
  click "$px" "$py"
  log "click on the board at $px,$py"
}

ev_strip_click() {
  local s=$(($1 % 6)) at
  at=$(strip_point "$s" "$2") || { log "strip click: strip $s off the screen"; return; }
  # shellcheck disable=SC2086
  click $at
  log "click on strip $s at ${at/ /,}"
}

# A small drag, drawn towards the middle of the screen so the game stays on
# it: the game moves by exactly the pointer's way.
ev_drag() {
  local s=$(($1 % 6)) dx dy before at sx sy bx by bw bh kind
  at=$(strip_point "$s" "$2") || { log "drag: strip $s off the screen"; return; }
  read -r sx sy <<<"$at"
  read -r bx by bw bh <<<"$(board_rect)"
  dx=$(($3 % 81 - 40 + (SCREEN_W / 2 - bx - bw / 2) / 6))
  dy=$(($4 % 81 - 40 + (SCREEN_H / 2 - by - bh / 2) / 6))
  dx=$(($(clamp_x $((sx + dx))) - sx)); dy=$(($(clamp_y $((sy + dy))) - sy))
  before=$(game_window)
  drag_from "$sx" "$sy" "$dx" "$dy" "$5"
  kind=$(drag_kind "$5")
  log "$kind of strip $s from $sx,$sy by ($dx, $dy)"
  expect_moved_by "$before" "$dx" "$dy" "a $kind of strip $s from $sx,$sy by ($dx, $dy) from $before"
}

# Pushes the game past one screen edge so that strips (and maybe the panel)
# would stand off the screen, while a third or more of the board stays on it
# (openbox holds back a window that would keep less than about a tenth of
# itself on the screen); released there, checked, then brought back by the
# same way from the same strip and checked again: moved back by exactly that
# way (to where it was, unless the window manager held the board), and
# whole.
ev_edge_drag() {
  local edge s dx=0 dy=0 before vw vh at sx sy bx by bw bh kind
  read -r bx by bw bh <<<"$(board_rect)"
  edge=$(($1 % 4))
  # How much of the board stays on the screen.
  vw=$((bw / 3 + $2 % (bw * 2 / 3 - 10))); vh=$((bh / 3 + $2 % (bh * 2 / 3 - 10)))
  case $edge in
    0) s=5; dx=$((vw - bx - bw)) ;;            # left, by the outer right strip
    1) s=4; dx=$((SCREEN_W - vw - bx)) ;;      # right, by the outer left strip
    2) s=1; dy=$((vh - by - bh)) ;;            # up, by the bottom bar
    3) s=0; dy=$((SCREEN_H - vh - by)) ;;      # down, by the top bar
  esac
  at=$(strip_point "$s" "$3") || { log "edge drag: strip $s off the screen"; return; }
  read -r sx sy <<<"$at"
  dx=$(($(clamp_x $((sx + dx))) - sx)); dy=$(($(clamp_y $((sy + dy))) - sy))
  before=$(game_window)
  kind=$(drag_kind "$4")
  drag_from "$sx" "$sy" "$dx" "$dy" "$4"
  log "edge $kind of strip $s from $sx,$sy by ($dx, $dy) past edge $edge"
  expect_moved_by "$before" "$dx" "$dy" "a $kind of strip $s from $sx,$sy by ($dx, $dy) past edge $edge"
  check "a drag past a screen edge"
  at=$(strip_point "$s" "$3") || fail "the dragged strip $s is off the screen after its drag"
  read -r sx sy <<<"$at"
  drag_from "$sx" "$sy" $((-dx)) $((-dy)) "$4"
  log "edge $kind back of strip $s from $sx,$sy by ($((-dx)), $((-dy)))"
  wait_window_at "${before%% *}" "$(cut -d' ' -f2 <<<"$before")" "the $kind back by ($((-dx)), $((-dy))) from past edge $edge"
  check "a drag back from a screen edge"
}

ev_menu_dismiss() {
  local at bx
  at=$(open_board_menu "$1" "$2") || exit 1
  if [ $(($3 % 3)) -eq 0 ]; then
    # A click on the desktop beside the game closes the menu too.
    read -r bx _ <<<"$(board_rect)"
    local x=$((bx > SCREEN_W / 2 ? 2 : SCREEN_W - 3))
    click "$x" $((SCREEN_H - 3))
    log "menu at ${at/ /,} dismissed by a click at $x,$((SCREEN_H - 3))"
  else
    xdotool key Escape
    log "menu at ${at/ /,} dismissed by Escape"
  fi
  wait_popup no 30 || fail "the menu stayed open"
}

ev_mix() {
  local at
  at=$(open_board_menu "$1" "$2") || exit 1
  xdotool key Down Down Return
  log "menu at ${at/ /,}: Mix"
  await_game "Mix"
}

ev_layout() {
  local k=$(($3 % NLEVELS))
  log "menu: Game > \"${NAMES[k]}\""
  select_layout "$1" "$2" "$k"
}

ev_about() {
  local about ax ay aw ah x y b at
  at=$(open_board_menu "$1" "$2") || exit 1
  xdotool key Down Return
  for _ in $(seq 50); do
    about=$(windows | grep -v "^$WIN_ID " | head -n1)
    [ -n "$about" ] && break
    sleep 0.1
  done
  [ -n "$about" ] || fail "\"About...\" opened no window"
  read -r _ ax ay aw ah <<<"$about"
  # The box draws its own frame and caption bar (a 3-pixel edge, 18 pixels
  # of caption): a left press on the caption moves the box, as any caption
  # does.  Every click inside the frame closes it.
  x=$((ax + 4 + $3 % (aw - 8))); y=$((ay + 24 + $4 % (ah - 28))); b=$((1 + 2 * ($5 % 2)))
  # The click once the game has handled the box's mapping.
  game_idle "${about%% *}"
  click "$x" "$y" "$b"
  log "menu at ${at/ /,}: About, box $aw x $ah at $ax,$ay closed by button $b at $x,$y"
  for _ in $(seq 30); do
    [ "$(windows | wc -l)" -eq 1 ] && return 0
    sleep 0.1
  done
  fail "the About box is still open after a click in it: $(windows | tr '\n' ';')"
}

ev_escape() {
  xdotool key Escape
  log "Escape to $(printf '0x%x' "$(xdotool getwindowfocus 2>/dev/null || echo 0)")"
}

# The keyboard's way to the menu: Shift+F10 on the board, then Escape.
ev_shift_f10() {
  timeout 5 xdotool windowfocus --sync "$WIN_ID" 2>/dev/null
  xdotool key shift+F10
  wait_popup yes 30 || fail "Shift+F10 on the board opened no menu"
  log "Shift+F10: menu at $(popups | head -n1 | cut -d' ' -f2,3), dismissed by Escape"
  close_menu "after Shift+F10"
}

# ---- the run -----------------------------------------------------------------------
start_xvfb
start_wm "${3:-openbox}"
start_game
find_board
await_game "start-up"
CHECKS=0
check "start-up"

# The sequence up to any event is the same whatever the event count, so a
# failure replays with the count cut to the failing event.
WARMUP=10
RSS_WARM=
for ((N = 1; N <= EVENTS; N++)); do
  kind=${SEQ[N - 1]}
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
# A shell error in an event abandons the loop rather than the test.
[ "$N" -eq "$EVENTS" ] || fail "the run stopped after event $N of $EVENTS"
check "the last event"

# AddressSanitizer holds freed memory back for a while, so resident memory
# grows whatever the game does; LeakSanitizer looks for leaks at the exit.
# Without a measurement the test ends skipped, not passed.
NO_MEMORY=
# (The runtime is linked into the program by clang, loaded as libasan by
# gcc: either way the program names __asan_init.)
grep -qa -m1 __asan_init "/proc/$GAME_PID/exe" &&
  NO_MEMORY="resident memory is not measured under AddressSanitizer, which holds freed memory back"
[ -n "$RSS_WARM" ] || NO_MEMORY="resident memory is not measured in a run of fewer than $WARMUP events"
if [ -z "$NO_MEMORY" ]; then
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

"$X11PROBE" close "$WIN_ID"
wait_game_exit
[ "$GAME_STATUS" -eq 0 ] || fail "a close request ended the game with status $GAME_STATUS"
pass "a close request ends the game with status 0"
[ -n "${VEXMO_E2E_LOG:-}" ] && cp "$LOG" "$VEXMO_E2E_LOG"
echo "$REPLAY"
if [ -n "$NO_MEMORY" ]; then
  echo "SKIP: $NO_MEMORY"
  exit 77
fi
