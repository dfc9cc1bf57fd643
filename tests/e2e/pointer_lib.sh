# Helpers for the tests that drive the pointer in bulk and count what the
# game waited for.  Sourced after e2e_lib.sh.

# The number of replies the game has waited for so far (reply_counter.so
# preloaded, REPLY_COUNT_FILE set), once it has handled all that was sent
# (game_idle).
replies_waited() {
  game_idle
  rm -f "$REPLY_COUNT_FILE"
  kill -USR1 "$GAME_PID"
  for _ in $(seq 500); do [ -s "$REPLY_COUNT_FILE" ] && break; sleep 0.01; done
  [ -s "$REPLY_COUNT_FILE" ] || fail "the game did not report its count of replies"
  cat "$REPLY_COUNT_FILE"
}

# hover_moves <n>: n pointer moves over the board, in one xdotool run.
hover_moves() {
  local args=() i
  for i in $(seq "$1"); do
    args+=(mousemove "$(board_x $((10 + i % 170)))" "$(board_y $((10 + (i * 7) % 140)))")
  done
  xdotool "${args[@]}"
}

# press_strip <n>: the button goes down in the middle of strip n.
press_strip() {
  # shellcheck disable=SC2046
  xdotool mousemove $(on_screen_point $(strip_rect "$1")) mousedown 1
}

# steps <n> <dx> <dy> [pause]: n relative pointer moves, in one xdotool
# run, with the pause (seconds) after each when given.
steps() {
  local args=() i
  for i in $(seq "$1"); do
    args+=(mousemove_relative -- "$2" "$3")
    [ -z "${4:-}" ] || args+=(sleep "$4")
  done
  xdotool "${args[@]}"
}
