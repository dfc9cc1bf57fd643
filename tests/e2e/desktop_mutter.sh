# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# mutter natively on Wayland for one_window_play_e2e.sh: headless with a
# virtual monitor, PipeWire beside it in the same session, and one
# remote-desktop session (mutter_remote.py) for the pointer, the keys and
# a screen cast, whose frames one gstreamer pipeline writes as PNG files
# for the screenshots.  mutter's own
# desktop is a vignette it draws anew with a step of rounding here and there
# (DESK_TOLERANCE).  See desktop_lib.sh for the verbs.  Sourced after
# e2e_lib.sh and desktop_lib.sh.

MUTTER_SOCKET=wayland-vexmo-mutter-$$
CAST_NODE=
CAST_PID=

desk_start() {
  skip_without mutter dbus-run-session pipewire wireplumber gst-launch-1.0 gst-inspect-1.0
  /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "SKIP: $DESKTOP: python3-gi is not installed"; exit 77; }
  local element
  for element in pipewiresrc:gstreamer1.0-pipewire videoconvert:gstreamer1.0-plugins-base pngenc:gstreamer1.0-plugins-good; do
    gst-inspect-1.0 "${element%%:*}" >/dev/null 2>&1 ||
      { echo "SKIP: $DESKTOP: gstreamer has no ${element%%:*} (${element#*:})"; exit 77; }
  done
  # mutter connects to PipeWire once, as it starts: started together, it
  # lost the race for PipeWire's socket now and then ("Failed to connect to
  # PipeWire") and its screen cast never gave a frame.
  start_session "pipewire & until [ -S \"\$XDG_RUNTIME_DIR/pipewire-0\" ]; do sleep 0.05; done
    wireplumber & exec mutter --wayland --headless --no-x11 \
    --virtual-monitor 1024x768 --wayland-display $MUTTER_SOCKET"
  wait_for "Wayland socket" test -S "$XDG_RUNTIME_DIR/$MUTTER_SOCKET"
  start_pointer_client "$TESTS/mutter_remote.py" Meta-0
  local reply=
  read -r -t 30 reply <&8
  CAST_NODE=${reply#node }
  [ -n "$reply" ] && [ "$CAST_NODE" != "$reply" ] ||
    fail "$DESKTOP: no screen cast: $(tail -n 3 "$WORK/pointer.log"); mutter's log ends: $(tail -n 5 "$DESK_LOG")"
  start_cast_writer
  wait_for "frame of the screen cast" desk_shot started
  # Its vignette, and its animation of a window that opens (a scaled
  # picture, which nothing turns off in plain mutter).
  DESK_TOLERANCE=2 DESK_OPENS_ANIMATED=1
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$MUTTER_SOCKET" WAYLAND_DEBUG=client)
}

desk_pointer() { pointer_lines "$@"; }

# The screen cast's frames as numbered PNG files, the last frame again
# every 50 ms while the screen holds still (mutter sends frames only when
# something changes).  A frame that comes while the last is being written
# takes the place of any still waiting, so the files stay fresh however
# slowly the machine writes them (on two busy cores the frames queued up and
# the files showed the screen of seconds before).  A gstreamer pipeline
# started for each screenshot took seconds under load, and the start-up
# check missed the two-second look at the solved board between two of them.
start_cast_writer() {
  mkdir -p "$WORK/cast"
  gst-launch-1.0 -q pipewiresrc path="$CAST_NODE" always-copy=true keepalive-time=50 ! \
    queue max-size-buffers=1 max-size-bytes=0 max-size-time=0 leaky=downstream ! \
    videoconvert ! pngenc compression-level=1 ! \
    multifilesink location="$WORK/cast/%09d.png" max-files=4 >"$WORK/cast.log" 2>&1 &
  CAST_PID=$!
}

# The first frame written whole after the call: one whose next has begun.
desk_shot() {
  local before frames deadline=$((SECONDS + 20))
  before=$(ls "$WORK/cast" 2>/dev/null | tail -n 1)
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$CAST_PID" 2>/dev/null || { cp "$WORK/cast.log" "$WORK/shot.err"; return 1; }
    mapfile -t frames < <(ls "$WORK/cast" 2>/dev/null | tail -n 2)
    if [ "${#frames[@]}" = 2 ] && [[ ${frames[0]} > $before ]] &&
      cp "$WORK/cast/${frames[0]}" "$WORK/$1.png.part" 2>/dev/null; then
      mv "$WORK/$1.png.part" "$WORK/$1.png"
      return 0
    fi
    sleep 0.02
  done
  echo "no frame of the screen cast for 20 s" >"$WORK/shot.err"
  return 1
}

# Alt+F4, mutter's own binding, closes the window that has the focus.  With
# the game's menu open that is the menu: the toolkit closes its menu on the
# Alt press and gives the focus back to the game's window, and whether
# mutter has seen that by the F4 press is a race (lost in 5 of 6 runs).  The
# game's log of its Wayland messages (WAYLAND_DEBUG) tells whether the close
# request reached its window: status 3 when it did not.
desk_close() {
  local before
  before=$(toplevel_closes)
  pointer_lines "key 56 down" "key 62 down" "key 62 up" "key 56 up"
  for _ in $(seq 60); do
    [ "$(toplevel_closes)" -gt "$before" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 0
    sleep 0.05
  done
  return 3
}

toplevel_closes() { grep -c 'xdg_toplevel@[0-9]*\.close()' "$WORK/game.log"; }

desk_window_rect() { :; }
desk_menu_rect() { :; }

desk_stop() {
  [ -n "$CAST_PID" ] && kill "$CAST_PID" 2>/dev/null && wait "$CAST_PID" 2>/dev/null
  CAST_PID=
  stop_pointer_client
}
