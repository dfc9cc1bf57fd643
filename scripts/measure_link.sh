# shellcheck shell=bash disable=SC2154
# The drag over a slow link, for scripts/measure.sh: Vexmo plays on the
# measuring Xvfb through tests/e2e/delay_link.py, which hands every message
# on 5 ms late in each direction; once its shuffle is over, the strip right
# of the board is dragged in 40 steps, and settle_probe times how long after
# the release the game's window stands where the drag put it.  Sourced after
# measure_lib.sh; uses root, probe, settle_probe, work, game and DISPLAY.

link_pid=
link_game=

stop_link_run() {
  if [ -n "$link_game" ]; then
    kill -- "-$link_game" 2>/dev/null || true
    wait "$link_game" 2>/dev/null || true
    link_game=
  fi
  if [ -n "$link_pid" ]; then
    kill "$link_pid" 2>/dev/null || true
    wait "$link_pid" 2>/dev/null || true
    link_pid=
  fi
}

# "id x y w h" of Vexmo's one window.
link_window() { "$probe" list "$1" | awk '$6 == "managed" { print $1, $2, $3, $4, $5; exit }'; }

# Waits until the game is at rest after its start-up: the solved board's
# marquee seen and gone (the shuffle is over), then the window's picture
# unchanged for two seconds; false after a minute.  Stillness alone is not
# enough: the game draws nothing while it shows the solved board, and a
# drag started then would time the shuffle's pictures going over the link
# (a megabyte a tenth of a second), not the drag.
link_board_still() {
  local board=$1 base=$2 since=$SECONDS deadline=$((SECONDS + 60)) marquee=0 red
  "$probe" grab "$board" "$base.still.png" 2>/dev/null || return 1
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
    "$probe" grab "$board" "$base.now.png" 2>/dev/null || return 1
    red=$("$probe" red "$base.now.png" 2>/dev/null || echo 0)
    [ "$red" -ge 21 ] && marquee=1
    if [ "$marquee" = 0 ] || [ "$red" -ge 21 ] ||
      [ "$("$probe" differ "$base.now.png" "$base.still.png" 2>/dev/null || echo 1)" != 0 ]; then
      mv "$base.now.png" "$base.still.png"
      since=$SECONDS
    elif [ $((SECONDS - since)) -ge 2 ]; then
      return 0
    fi
  done
  return 1
}

link_drag_run() {
  local base=$work/link.$1 n board wx wy bx by bw sx sy sw sh args=()
  python3 "$root/tests/e2e/delay_link.py" "/tmp/.X11-unix/X${DISPLAY#:}" 300 349 5 \
    >"$base.link" 2>"$base.link.err" &
  link_pid=$!
  for _ in $(seq 100); do [ -s "$base.link" ] && break; sleep 0.05; done
  n=$(head -n 1 "$base.link" 2>/dev/null)
  [ -n "$n" ] || { echo "the delaying link did not start" >&2; stop_link_run; return 1; }
  # A link that carries bytes carries no file descriptors: the toolkit's
  # shared-memory pictures stay off, as on any remote display.
  setsid env QT_QPA_PLATFORM=xcb QT_XCB_NO_MITSHM=1 DISPLAY="127.0.0.1:$n" "$game" >"$base.game" 2>&1 &
  link_game=$!
  live_groups+=("$link_game")
  for _ in $(seq 600); do
    read -r board wx wy _ _ <<<"$(link_window "$link_game")"
    [ -n "$board" ] && read -r bx by bw _ <<<"$(board_area "$board")" && [ -n "$bx" ] && break
    board=
    sleep 0.1
  done
  if [ -z "$board" ] || ! link_board_still "$board" "$base"; then
    echo "no board that held still" >&2; stop_link_run; return 1
  fi
  # The nearest area right of the board at its top: the inner right strip.
  read -r sx sy sw sh <<<"$("$probe" shape "$board" |
    awk -v r=$((bx + bw)) -v t="$by" '$2 == t && $1 >= r { print $1 - r, $0 }' | sort -n | head -n 1 | cut -d' ' -f2-)"
  [ -n "$sx" ] || { echo "no strip right of the board" >&2; stop_link_run; return 1; }
  xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2)) mousedown 1
  "$settle_probe" "$board" $((wx + 120)) $((wy + 80)) >"$base.settle" 2>&1 &
  local settle=$!
  for _ in $(seq 40); do args+=(mousemove_relative -- 3 2); done
  xdotool "${args[@]}"
  xdotool mouseup 1
  local ok=0
  wait "$settle" && ok=1
  "$probe" close "$board" >/dev/null 2>&1 || true
  for _ in $(seq 100); do kill -0 "$link_game" 2>/dev/null || break; sleep 0.05; done
  stop_link_run
  if [ "$ok" = 1 ]; then
    echo "board in place $(cat "$base.settle") ms after the release" >&2
    record link settle "$(cat "$base.settle")"
  else
    echo "failed: $(cat "$base.settle")" >&2
    return 1
  fi
}

print_link_line() {
  echo
  echo "Over a link that delays every message 5 ms each way (tests/e2e/delay_link.py)," \
    "after a 40-step strip drag Vexmo's board stands where the drag put it" \
    "$(summary "$work/res.link.settle" 1 "%.0f" " ms") after the release."
}
