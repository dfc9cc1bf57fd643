# Helpers for the tests that drive the pointer in bulk and read what the
# game waited for.  Sourced after e2e_lib.sh and wm_checks.sh.

# The number of replies the game has waited for so far (reply_counter.so
# preloaded), once it has handled what was sent: the count stands still.
replies_waited() {
  local last=-1 now
  for _ in $(seq 100); do
    rm -f "$REPLY_COUNT_FILE"
    kill -USR1 "$GAME_PID"
    for _ in $(seq 50); do [ -s "$REPLY_COUNT_FILE" ] && break; sleep 0.01; done
    [ -s "$REPLY_COUNT_FILE" ] || fail "the game did not report its count of replies"
    now=$(cat "$REPLY_COUNT_FILE")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.1
  done
  fail "the game's count of replies never settled"
}

# hover_moves <n>: n pointer moves over the board, in one xdotool run.
hover_moves() {
  local args=() i
  for i in $(seq "$1"); do
    args+=(mousemove "$(board_x $((10 + i % 170)))" "$(board_y $((10 + (i * 7) % 140)))")
  done
  xdotool "${args[@]}"
}

# press_strip <id>: the button goes down in the strip's middle.
press_strip() {
  local x y w h
  read -r x y w h <<<"$(geometry_of "$1")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) mousedown 1
}

# steps <n> <dx> <dy>: n relative pointer moves, in one xdotool run.
steps() {
  local args=() i
  for i in $(seq "$1"); do args+=(mousemove_relative -- "$2" "$3"); done
  xdotool "${args[@]}"
}

# wait_board_at <x> <y> [tries]: polls until the board stands there.
wait_board_at() {
  for _ in $(seq "${3:-200}"); do
    [ "$(geometry_of "$BOARD_ID" | cut -d' ' -f1,2)" = "$1 $2" ] && return 0
    sleep 0.02
  done
  fail "the board stands at $(geometry_of "$BOARD_ID"), not at $1 $2"
}

# expect_exact_layout <what>: every strip stands exactly where the layout
# puts it around the board, except a place not wholly on the screen, which a
# window manager may hold back.  A window manager answers the release of a
# drag in its own time, and the game answers a window held back by moving
# the cluster, so this waits up to 3 s for the cluster to stand exactly.
expect_exact_layout() {
  local miss=
  for _ in $(seq 60); do
    miss=$(exact_layout_miss) && return 0
    sleep 0.05
  done
  fail "$WM, $1: $miss"
}

# Prints what stands elsewhere than the layout puts it, and fails; quiet
# when every window stands exactly.
exact_layout_miss() {
  local L T W H Ph rect actual
  read -r L T W H <<<"$(geometry_of "$BOARD_ID")"
  read -r _ _ _ Ph <<<"$(geometry_of "$PANEL_ID")"
  actual=$(for s in $(strip_ids); do geometry_of "$s"; done)
  while read -r rect; do
    grep -qx -- "$rect" <<<"$actual" && continue
    # shellcheck disable=SC2086
    on_screen $rect || continue
    echo "no strip at $rect; strips at: $(tr '\n' ';' <<<"$actual") (board $L $T)"
    return 1
  done < <(strip_places "$L" "$T" "$W" "$H" "$Ph")
  read -r rect <<<"$(geometry_of "$PANEL_ID")"
  # shellcheck disable=SC2086
  set -- $rect
  if [ "$1 $2" != "$L $((T + H + PANEL_GAP))" ] && on_screen "$L" $((T + H + PANEL_GAP)) "$3" "$4"; then
    echo "the panel is at $rect, not under the board at $L $T"
    return 1
  fi
}

# drags_past_edges_by_bars: drags_past_the_edges, pressing the top bar and
# the inner right strip.
drags_past_edges_by_bars() {
  local top inner_right start
  start=$(geometry_of "$BOARD_ID")
  top=$(strip_at $(strip_offset 0 "$BOARD_W" "$BOARD_H"))
  inner_right=$(strip_at $(strip_offset 3 "$BOARD_W" "$BOARD_H"))
  [ -n "$top" ] && [ -n "$inner_right" ] || fail "$WM: strips not found around the board"
  drag_strip "$top" 0 -150
  expect_exact_layout "released past the top edge"
  expect_no_strip_over_board "released past the top edge"
  drag_strip "$top" 0 150
  expect_exact_layout "brought back from the top edge"
  pass "$WM: a drag past the top edge and back leaves the cluster whole (board $start -> $(geometry_of "$BOARD_ID"))"
  drag_strip "$inner_right" -210 0
  expect_exact_layout "released past the left edge"
  expect_no_strip_over_board "released past the left edge"
  drag_strip "$inner_right" 210 0
  expect_exact_layout "brought back from the left edge"
  pass "$WM: a drag past the left edge and back leaves the cluster whole (board at $(geometry_of "$BOARD_ID"))"
}
