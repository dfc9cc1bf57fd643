# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# mutter natively on Wayland for one_window_play_e2e.sh: headless with a
# virtual monitor, PipeWire beside it in the same session, and one
# remote-desktop session (mutter_remote.py) for the pointer, the keys and
# a screen cast whose frames gstreamer takes as screenshots.  mutter's own
# desktop is a vignette it draws anew with a step of rounding here and there
# (DESK_TOLERANCE).  See desktop_lib.sh for the verbs.  Sourced after
# e2e_lib.sh and desktop_lib.sh.

MUTTER_SOCKET=wayland-vexmo-mutter-$$
CAST_NODE=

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
  wait_for "frame of the screen cast" desk_shot started
  # Its vignette, and its animation of a window that opens (a scaled
  # picture, which nothing turns off in plain mutter).
  DESK_TOLERANCE=2 DESK_OPENS_ANIMATED=1
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$MUTTER_SOCKET" WAYLAND_DEBUG=client)
}

desk_pointer() { pointer_lines "$@"; }

desk_shot() {
  timeout 20 gst-launch-1.0 -q pipewiresrc path="$CAST_NODE" always-copy=true num-buffers=1 ! videoconvert ! \
    pngenc snapshot=true ! filesink location="$WORK/$1.png.part" >"$WORK/shot.err" 2>&1 &&
    mv "$WORK/$1.png.part" "$WORK/$1.png"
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

desk_stop() { stop_pointer_client; }
