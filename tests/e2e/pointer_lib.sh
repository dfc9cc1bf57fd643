# Helpers for the tests that drive the pointer in bulk and count what the
# game waited for.  Sourced after e2e_lib.sh.

# game_counts: "replies pictures", what the game has waited for from the X
# server and the pictures it has sent it so far (reply_counter.so
# preloaded, REPLY_COUNT_FILE set), once it has handled all that was sent
# (game_idle).
game_counts() {
  game_idle
  rm -f "$REPLY_COUNT_FILE"
  kill -USR1 "$GAME_PID"
  for _ in $(seq 500); do [ -s "$REPLY_COUNT_FILE" ] && break; sleep 0.01; done
  [ -s "$REPLY_COUNT_FILE" ] || fail "the game did not report its counts"
  cat "$REPLY_COUNT_FILE"
}

# replies_during <command...>: the replies the game waits for while the
# command runs, once it has handled what the command sent.  The game shows
# its last picture once more a moment after it paints (show_again.cpp), a
# paint of its own whose replies are not the command's: a run during which
# the game sent a picture is run again, three times at most.
replies_during() {
  local before after r0 p0 r1 p1
  for _ in 1 2 3; do
    before=$(game_counts) || exit 1
    "$@"
    after=$(game_counts) || exit 1
    read -r r0 p0 <<<"$before"
    read -r r1 p1 <<<"$after"
    [ "$p1" = "$p0" ] && { echo $((r1 - r0)); return 0; }
  done
  fail "the game drew during each of three runs of: $*"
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
