# The checks of one_window_play_e2e.sh, on whatever desktop its driver
# runs (desktop_lib.sh's verbs).  Each check says "ok - ..." or
# "FAIL: ...", and a failed one does not stop the others.  Sourced after
# e2e_lib.sh and desktop_lib.sh's load_desktop.

# The desktop's own picture, with the pointer parked in the screen's
# bottom-right corner, where the game never stands (a compositor that draws
# the pointer into its screenshots draws it there in every one): two
# screenshots in a row alike, the pointer drawn where it was parked.
read_screen() {
  wait_for "screenshot of the desktop" desk_shot desktop
  read -r SCREEN_W SCREEN_H <<<"$("$X11PROBE" size "$WORK/desktop.png" | tr x ' ')"
  PARK_X=$((SCREEN_W - 1)) PARK_Y=$((SCREEN_H - 1))
  desk_pointer "$(park_line)"
  wait_for "desktop at rest" desktop_at_rest
}

desktop_at_rest() {
  mv "$WORK/desktop.png" "$WORK/desktop_before.png"
  shot_as desktop
  [ "$(footprint_box desktop desktop_before | cut -d" " -f3)" = 0 ]
}

desktop_clear() {
  shot_as clear
  [ "$(footprint_box clear desktop | cut -d" " -f3)" = 0 ]
}

park_line() { echo "move $PARK_X $PARK_Y"; }

RUNS=0
start_the_game() {
  RUNS=$((RUNS + 1))
  # The last game's window has gone from the screen (mutter zooms a closed
  # window out for a moment), so the first frame seen is this game's.
  wait_for "the desktop without the last game" desktop_clear
  # The game sees only the displays its desktop names.
  env -u DISPLAY -u WAYLAND_DISPLAY "${GAME_ENV[@]}" "$VEXMO" >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# ---- the game's footprint on the screen ----------------------------------------

# footprint <shot> [<against> [X Y W H]...]: x11probe's footprint of the
# shot against the desktop's picture (or another shot), as numbers: "x y w
# h" of the box of what differs, then the pixels outside the areas given
# that differ and the first of them, then the pixels of the areas that do
# not, and the first of them: "x y w h out out_x out_y in in_x in_y".
footprint() {
  local shot=$1 against=${2:-desktop} out
  shift $(($# < 2 ? $# : 2))
  local ignore=()
  [ "$DESK_DRAWS_POINTER" = 1 ] && ignore=(--ignore $((PARK_X - 31)) $((PARK_Y - 31)) 32 32)
  out=$("$X11PROBE" footprint --tolerance "$DESK_TOLERANCE" "${ignore[@]}" "$(pic "$shot")" "$(pic "$against")" "$@") ||
    return 1
  awk '{ print $2, $3, $4, $5, $7, $8, $9, $11, $12, $13 }' <<<"$out"
}

# footprint_box <shot> [<against>]: "x y w h" of what differs.
footprint_box() { footprint "$@" | cut -d' ' -f1-4; }

# The eight areas with the cluster's top-left corner at (x, y), as numbers
# for footprint.
areas_at() { cluster_areas | awk -v x="$1" -v y="$2" '{ printf "%d %d %d %d ", x + $1, y + $2, $3, $4 }'; }

# whole <shot>: whether the game shows whole: what differs from the desktop
# is exactly the cluster's box, lies in the eight areas, and none of them
# shows the desktop.  Prints "x y w h" of what differs and, when it is not
# whole, what is wrong; status 0 whole, 1 shown but not whole, 2 nothing of
# the game shown (or no screenshot to read).
whole() {
  local fp x y w h out ox oy in ix iy
  fp=$(footprint "$1") || { echo "0 0 0 0 the screenshot cannot be read"; return 2; }
  read -r x y w h _ <<<"$fp"
  [ "$w" -gt 0 ] || { echo "0 0 0 0 nothing of the game is on the screen"; return 2; }
  # shellcheck disable=SC2046
  fp=$(footprint "$1" desktop $(areas_at "$x" "$y")) || { echo "$x $y $w $h the screenshot cannot be read"; return 1; }
  read -r _ _ _ _ out ox oy in ix iy <<<"$fp"
  if [ "$w x $h" != "$CLUSTER_W x $CLUSTER_H" ]; then
    echo "$x $y $w $h what differs from the desktop is $w x $h at ($x, $y), not the areas' $CLUSTER_W x $CLUSTER_H"
  elif [ "$out" != 0 ]; then
    echo "$x $y $w $h $out pixels outside the eight areas differ from the desktop, the first at ($ox, $oy)"
  elif [ "$in" != 0 ]; then
    echo "$x $y $w $h $in pixels of the eight areas show the desktop, the first at ($ix, $iy)"
  else
    window_agrees "$x" "$y" && { echo "$x $y $w $h"; return 0; }
    return 1
  fi
  return 1
}

# place_cluster <x> <y>: the board's and the panel's places (BOARD_*,
# PANEL_*), the game's one piece of state the checks keep, from the
# cluster's corner.
place_cluster() {
  CX=$1 CY=$2
  BOARD_X=$((CX + BOARD_IN_X)) BOARD_Y=$((CY + BOARD_IN_Y)) BOARD_W=200 BOARD_H=160
  PANEL_X=$BOARD_X PANEL_Y=$((BOARD_Y + BOARD_H + PANEL_GAP)) PANEL_W=141 PANEL_H=48
}

# window_agrees <x> <y>: on X11 the window system's word on the window
# agrees with the screen's cluster at (x, y); else says how not.
window_agrees() {
  local rect
  rect=$(desk_window_rect)
  [ -z "$rect" ] || [ "$rect" = "$1 $2 $CLUSTER_W $CLUSTER_H" ] && return 0
  echo "$1 $2 $CLUSTER_W $CLUSTER_H the window is at $rect, the screen shows it at $1 $2 $CLUSTER_W $CLUSTER_H"
  return 1
}

# A screenshot into the named picture, retried while the desktop fails to
# give one (20 times at most).
shot_as() {
  for _ in $(seq 20); do
    desk_shot "$1" && return 0
    sleep 0.05
  done
  fail "$DESKTOP: no screenshot: $(tail -n 2 "$WORK/shot.err" 2>/dev/null)"
}

game_alive() { kill -0 "$GAME_PID" 2>/dev/null || fail "$DESKTOP: the game ended: $(tail -n 3 "$WORK/game.log")"; }

# ---- start-up --------------------------------------------------------------------

# Every screenshot from the first that shows the game until the shuffle is
# over: each one whole, the game where the first one showed it.  The
# shuffle is over when the board shows the first shuffled board, which is
# the same on every start (ref/first_board.png), and two more screenshots
# show it still, the game whole where it was.  Leaves the places of the
# board and panel set.  A desktop that opens windows with an animation of
# its own (DESK_OPENS_ANIMATED: mutter's scaled picture, which nothing turns
# off) has the screenshots before the first whole one let through if all
# they showed lay inside its box.
check_start_up() {
  local n=0 first= bad= early= early_box= marquee=0 looks=0 deadline=$((SECONDS + 60)) red seen status
  local fx fy fw fh why=
  while [ "$SECONDS" -lt "$deadline" ]; do
    game_alive
    shot_as startup
    [ -n "${E2E_KEEP:-}" ] && cp "$WORK/startup.png" "$WORK/startup_${RUNS}_$n.png"
    seen=$(whole startup)
    status=$?
    read -r fx fy fw fh why <<<"$seen"
    if [ "$status" != 0 ]; then
      [ "$status" = 1 ] || [ -n "$first" ] || continue
      n=$((n + 1))
      if [ -z "$first" ]; then
        early_box=$(box_union "$early_box" "$fx $fy $fw $fh")
        [ -n "$early" ] || { early="screenshot $n: $why"; cp "$WORK/startup.png" "$WORK/startup_bad.png"; }
      fi
      [ -n "$bad" ] || [ -z "$first" ] || { bad="screenshot $n: $why"; cp "$WORK/startup.png" "$WORK/startup_bad.png"; }
      continue
    fi
    place_cluster "$fx" "$fy"
    n=$((n + 1))
    if [ -z "$first" ]; then
      first="$CX $CY"
      if [ -n "$early" ]; then
        if [ "${DESK_OPENS_ANIMATED:-0}" = 1 ] && box_inside "$early_box" "$CX $CY $CLUSTER_W $CLUSTER_H"; then
          echo "note: $DESKTOP: $((n - 1)) screenshots of the desktop's opening animation, inside the game's box, not judged"
        else
          bad=$early
        fi
      fi
    fi
    [ "$first" = "$CX $CY" ] || [ -n "$bad" ] ||
      { bad="screenshot $n: the game stands at ($CX, $CY), the first showed it at ($first)"; cp "$WORK/startup.png" "$WORK/startup_bad.png"; }
    red=$(red_pixels "$WORK/startup.png" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H")
    [ "$red" -gt 0 ] && marquee=1
    board_crop startup board_now
    if expect_same board_now "$TESTS/ref/first_board.png"; then
      looks=$((looks + 1))
      [ "$looks" -ge 3 ] && break
    elif [ "$looks" -gt 0 ] && [ -z "$bad" ]; then
      bad="screenshot $n: the board changed after it showed the first shuffled board"
      cp "$WORK/startup.png" "$WORK/startup_bad.png"
    fi
  done
  [ -z "$first" ] && [ -n "$early" ] && bad=$early
  [ -n "$bad" ] && check_failed start-up "not whole from the first frame: $bad"
  if [ -z "$first" ] || [ "$looks" -lt 3 ]; then
    [ -n "$first" ] || check_failed start-up "the game never showed whole: $why"
    [ -z "$first" ] || check_failed start-up "the board never showed the first shuffled board three times (the solved board's marquee seen: $marquee)"
    report_checks
  fi
  cp "$WORK/startup.png" "$WORK/rest.png"
  if [[ $DESKTOP == x11-* ]] && [ "$BOARD_X $BOARD_Y" != "60 65" ]; then
    check_failed start-up "the board stands at ($BOARD_X, $BOARD_Y), not where the game asks (60, 65)"
  elif [ -z "$bad" ]; then
    pass "$DESKTOP: start-up: $n screenshots, each the eight areas whole at ($CX, $CY) and nothing else, ending on the first shuffled board"
  fi
}

# box_union <"x y w h" or nothing> <"x y w h">: the box around both.
box_union() {
  [ -n "$1" ] || { echo "$2"; return; }
  echo "$1 $2" | awk '{ x = $1 < $5 ? $1 : $5; y = $2 < $6 ? $2 : $6
    r = $1 + $3 > $5 + $7 ? $1 + $3 : $5 + $7; b = $2 + $4 > $6 + $8 ? $2 + $4 : $6 + $8
    print x, y, r - x, b - y }'
}

# box_inside <"x y w h"> <"x y w h">: the first box lies in the second.
box_inside() {
  echo "$1 $2" | awk '{ exit !($1 >= $5 && $2 >= $6 && $1 + $3 <= $5 + $7 && $2 + $4 <= $6 + $8) }'
}

# ---- a click ---------------------------------------------------------------------

check_click() {
  local hole col row hc hr x y deadline changed
  hole=$(hole_cell rest) || { check_failed click "no single hole on the board: $(hole_cell rest | tr '\n' ';')"; return; }
  read -r hc hr <<<"$hole"
  col=$((hc > 0 ? hc - 1 : hc + 1)) row=$hr
  x=$(board_x $((col * CELL_W + CELL_W / 2))) y=$(board_y $((row * CELL_H + CELL_H / 2)))
  desk_pointer "move $x $y" "pause 8" "press left" "pause 8" "release left" "pause 8" "$(park_line)"
  deadline=$((SECONDS + 10))
  while :; do
    shot_as clicked
    changed=$(changed_cells rest clicked)
    if [ "$changed" = "$(printf '%s\n' "$col $row" "$hc $hr" | sort | tr '\n' ' ')" ]; then
      cell rest tile_before "$col" "$row"
      cell clicked tile_after "$hc" "$hr"
      panel_crop clicked panel_after
      [ "$(differ tile_before tile_after)" = 0 ] && expect_same panel_after "$TESTS/ref/panel_moves_1.png" && break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  panel_crop clicked panel_after
  local counter="the counter does not read 1"
  expect_same panel_after "$TESTS/ref/panel_moves_0.png" && counter="the counter reads 0"
  expect_same panel_after "$TESTS/ref/panel_moves_1.png" && counter="the counter reads 1"
  if [ "$changed" != "$(printf '%s\n' "$col $row" "$hc $hr" | sort | tr '\n' ' ')" ]; then
    check_failed click "a click at ($x, $y) on the tile at cell $col $row, next to the hole at $hole, changed cells: ${changed:-none}; $counter"
  elif [ "$(differ tile_before tile_after)" != 0 ]; then
    check_failed click "the hole at $hole does not show the clicked tile; $counter"
  elif [ "$counter" != "the counter reads 1" ]; then
    check_failed click "the tile slid, but $counter"
  else
    pass "$DESKTOP: click: the tile at cell $col $row slid into the hole at $hole and the counter reads 1"
  fi
  cp "$WORK/clicked.png" "$WORK/rest.png"
}

# ---- drags -----------------------------------------------------------------------

# A slow drag to the middle of the screen, then flicks of every strip back
# and forth, each with the board where the press place plus the pointer's
# way puts it; the first that fails ends the check.
check_drags() {
  local tx=$(((SCREEN_W - CLUSTER_W) / 2 - 80)) ty=$(((SCREEN_H - CLUSTER_H) / 2 - 60))
  # A way long enough to be a drag wherever the game started.
  [ $(((tx - CX) * (tx - CX) + (ty - CY) * (ty - CY))) -ge 3600 ] || tx=$((tx + 160)) ty=$((ty + 120))
  drag "a slow drag of the top band" 0 $((tx - CX)) $((ty - CY)) 10 40 || return
  # A failed one leaves the game where the next would not say much.
  local strip dx dy
  while read -r strip dx dy; do
    drag "a flick of strip $strip" "$strip" "$dx" "$dy" 3 "$FLICK_PACE" || return
  done <<'EOF'
4 -30 -35
3 30 35
0 42 33
1 -42 -33
2 32 19
5 -32 -19
EOF
}

# drag <what> <strip> <dx> <dy> <steps> <pace ms>: presses strip n
# (strip_places' order: top and bottom band, inner left and right, outer
# left and right) in its middle, moves the pointer by (dx, dy) in even
# steps at the pace, releases it, and waits for the board to stand at its
# place plus the way, the game whole.
drag() {
  local what=$1 n=$2 dx=$3 dy=$4 steps=$5 pace=$6 sx sy sw sh i lines=()
  read -r sx sy sw sh <<<"$(strip_places "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$PANEL_H" | sed -n "$((n + 1))p")"
  local px=$((sx + sw / 2)) py=$((sy + sh / 2))
  local want="$((BOARD_X + dx)) $((BOARD_Y + dy))" from="$BOARD_X $BOARD_Y"
  lines=("move $px $py" "pause $pace" "press left")
  # A compositor's move starts from where the pointer is when it takes the
  # window, once the game has answered the press: on Wayland the hand
  # dwells on the strip a moment first, as a player's does (under the
  # suite's load KWin otherwise began its move after the first step).
  case $DESKTOP in wayland-*) lines+=("pause 50") ;; esac
  for i in $(seq "$steps"); do
    lines+=("pause $pace" "move $((px + i * dx / steps)) $((py + i * dy / steps))")
  done
  # The pointer leaves once the game stands where the drag put it, as a
  # hand comes to rest after a release.  A window manager that takes each
  # press with a synchronous grab (openbox, i3, xfwm4) and answers it late,
  # under load, makes the X server hand on the drag's moves and release with
  # their own times but at the pointer's place of that moment: xev shows it
  # too, with openbox stopped during a drag, and a pointer parked 50 ms
  # after the release dragged the game to the park place (x11-openbox,
  # x11-openbox-busy beside other runs of the suite).  Where the desktop
  # draws the pointer into its screenshots, the pointer leaves first.
  lines+=("pause $pace" "release left")
  [ "$DESK_DRAWS_POINTER" = 1 ] && lines+=("pause 50" "$(park_line)")
  desk_pointer "${lines[@]}"
  local deadline=$((SECONDS + 10)) at= seen fx fy
  while :; do
    game_alive
    shot_as dragged
    if seen=$(whole dragged); then
      read -r fx fy _ <<<"$seen"
      place_cluster "$fx" "$fy"
      at="$BOARD_X $BOARD_Y"
      [ "$at" = "$want" ] && break
    else
      at="nowhere whole (${seen#* * * * })"
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  [ "$DESK_DRAWS_POINTER" = 1 ] || desk_pointer "$(park_line)"
  if [ "$at" = "$want" ]; then
    pass "$DESKTOP: drags: after $what by ($dx, $dy) the board stands at ($at), the game whole"
  else
    check_failed drags "after $what by ($dx, $dy) from ($from) the board stands at ($at), not ($want)"
    return 1
  fi
  cp "$WORK/dragged.png" "$WORK/rest.png"
}

# ---- the menu and the close request --------------------------------------------------

# A right click on the board: what changes on the screen is a menu with its
# top-left corner at the pointer (so nothing above or left of it changes,
# the board around it included).  Where the window system tells the menu's
# place (X11), that is its corner, and what changed lies within it and the
# shadow a compositing window manager draws around it (DESK_SHADOW).
# Leaves the menu open and the box of what changed in MENU.
check_menu() {
  local mx=$((BOARD_X + 60)) my=$((BOARD_Y + 50)) deadline=$((SECONDS + 10)) last= box= told= fx fy fw fh
  desk_pointer "move $mx $my" "pause 8" "press right" "pause 8" "release right"
  # The pointer stays on the menu's corner but where the desktop draws it.
  [ "$DESK_DRAWS_POINTER" = 1 ] && desk_pointer "pause 8" "$(park_line)"
  while :; do
    game_alive
    shot_as menu
    box=$(footprint_box menu rest) || return 1
    read -r fx fy fw fh <<<"$box"
    told=$(desk_menu_rect)
    # The menu is drawn once the box of what changed holds still.
    [ "$fw" -gt 40 ] && [ "$fh" -gt 40 ] && [ "$box" = "$last" ] && break
    last=$box
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  MENU=$box
  if [ "$fw" -le 40 ] || [ "$fh" -le 40 ]; then
    check_failed menu "no menu after a right click at ($mx, $my): what changed is $fw x $fh at ($fx, $fy)"
    return 1
  fi
  local corner="$fx $fy" what="what changed on the screen, $fw x $fh,"
  if [ -n "$told" ]; then
    local tx ty tw th s=$DESK_SHADOW
    read -r tx ty tw th <<<"$told"
    corner="$tx $ty" what="the menu, $tw x $th,"
    if [ "$fx" -lt $((tx - s)) ] || [ "$fy" -lt $((ty - s)) ] ||
      [ $((fx + fw)) -gt $((tx + tw + s)) ] || [ $((fy + fh)) -gt $((ty + th + s)) ]; then
      check_failed menu "what changed on the screen, $fw x $fh at ($fx, $fy), is more than the menu at $told"
      return 0
    fi
  fi
  if [ "$corner" != "$mx $my" ]; then
    check_failed menu "$what has its top-left corner at (${corner/ /, }), the pointer is at ($mx, $my)"
  else
    pass "$DESKTOP: menu: a right click at ($mx, $my) opens the menu there ($fw x $fh on the screen)"
  fi
}

# check_close <when>: the desktop's close request ends the game with status
# 0; until it has ended, the screen keeps the game's pixels (outside the
# menu, when it is open) or shows the desktop where the game was.
check_close() {
  local when=$1 status changed= menu=() out
  [ "$when" = "with the menu open" ] && read -ra menu <<<"$MENU"
  desk_close
  status=$?
  if [ "$status" = 2 ]; then
    echo "note: $DESKTOP has no close action; the game is ended instead"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
    return 0
  fi
  if [ "$status" = 3 ] && [ "$when" = "with the menu open" ]; then
    echo "note: $DESKTOP took the close request for the menu, which closed; a second one goes to the game's window"
    desk_close
    status=$?
  fi
  [ "$status" = 0 ] || { check_failed close "$when: the desktop did not pass the close request on ($status)"; return; }
  local deadline=$((SECONDS + 10))
  while kill -0 "$GAME_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    if [ -z "$changed" ] && desk_shot closing && kill -0 "$GAME_PID" 2>/dev/null &&
      out=$(footprint closing rest "${menu[@]}" | cut -d' ' -f5) && [ "${out:-0}" != 0 ] &&
      out=$(footprint closing desktop "${menu[@]}" | cut -d' ' -f5) && [ "${out:-0}" != 0 ]; then
      changed="$out pixels outside the menu showed neither the game's pixels nor the desktop,"
      changed+=" the board's middle ($(pixel closing $((BOARD_X + 100)) $((BOARD_Y + 130))))"
    fi
    sleep 0.05
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    check_failed close "$when: the game still runs 10 s after the close request${changed:+; $changed}"
    # A click on the desktop dismisses a menu; what the game does then is
    # only told.
    desk_pointer "press left" "pause 8" "release left"
    wait_game_exit_quietly
    return
  fi
  wait "$GAME_PID"
  status=$?
  GAME_PID=
  if [ -n "$changed" ]; then
    check_failed close "$when: before the game ended, $changed"
  elif [ "$status" != 0 ]; then
    check_failed close "$when: the game ended with status $status"
  else
    pass "$DESKTOP: close: $when, the close request ends the game with status 0"
  fi
}

# Ends the game with a close request where the desktop has one, else (or
# if it did not end) by a signal; nothing is judged.
end_game() {
  desk_close
  for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill "$GAME_PID" 2>/dev/null
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}

wait_game_exit_quietly() {
  for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    echo "note: the game still ran after the menu was dismissed; it is ended"
    kill "$GAME_PID"
  else
    wait "$GAME_PID"
    echo "note: once the menu was dismissed, the game ended with status $?"
  fi
  wait "$GAME_PID" 2>/dev/null
  GAME_PID=
}
