# shellcheck shell=bash disable=SC2034  # the variables set here are the test's
# The wlroots compositors natively on Wayland for one_window_play_e2e.sh:
# sway (start_sway: as a user of its own, since it refuses to run as
# root) and labwc, headless; screenshots with grim, the
# pointer through wlroots' virtual pointer protocol (wlr_virtual_pointer),
# a close request with swaymsg or wlrctl, and the desktop from swaybg.
# SWAY_OUTPUT_SCALE, when set, is sway's output scale.
# See desktop_lib.sh for the verbs.  Sourced after e2e_lib.sh and
# desktop_lib.sh.

DESK_COLOUR='#3b6e8f'
SWAYBG_PID=
# Headless wlroots 0.18 (Debian 13) draws the pointer into the screen.
DESK_DRAWS_POINTER=1

desk_start() {
  local compositor=${1#wayland-}
  skip_without "$compositor" grim swaybg
  [ -x "$TOOLS/wlr_virtual_pointer" ] ||
    { echo "SKIP: $DESKTOP: wlr_virtual_pointer was not built (no wayland-scanner)"; exit 77; }
  case $compositor in
    sway)
      skip_without swaymsg
      SWAY_EXTRA_CONFIG="output * bg $DESK_COLOUR solid_color${SWAY_OUTPUT_SCALE:+
output HEADLESS-1 scale $SWAY_OUTPUT_SCALE}"
      start_sway native
      WAYLAND_DISPLAY=$WAYLAND_SOCKET_PATH
      DESK_LOG=$WORK/sway.log ;;
    labwc)
      skip_without wlrctl
      start_labwc ;;
    *) fail "no wlroots desktop $compositor" ;;
  esac
  export WAYLAND_DISPLAY
  wait_for "desktop from swaybg" desktop_is_drawn
  # The pointer's absolute motion spans the screen.
  local size
  read -ra size <<<"$("$X11PROBE" size "$WORK/drawn.png" | tr x ' ')"
  start_pointer_client "$TOOLS/wlr_virtual_pointer" "${size[@]}"
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY")
}

# sway refuses to run as root: as root it runs under a user id of this test
# alone, which no account has (2000000000 plus the test's process id), and
# owns its runtime folder.  No account is made for it: two tests that add
# the same missing account at once both succeed, the second under another
# id, and the first one's sway then cannot open its socket in the folder it
# was given.  XWayland lets in only the user it runs as, found by name, so
# nss_wrapper gives the id a name in files of this test (with root's, for
# the xhost line below).
start_sway() {
  local route=$1 as=() names=()
  local run="$WORK/sway"
  mkdir -p "$run"
  chmod 711 "$WORK"
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: no setpriv (util-linux) to run sway as another user"; exit 77; }
    local uid=$((2000000000 + $$))
    printf 'root:x:0:0::/root:/bin/sh\nsway-e2e:x:%s:%s::/nonexistent:/usr/sbin/nologin\n' "$uid" "$uid" >"$run/passwd"
    printf 'root:x:0:\nsway-e2e:x:%s:\n' "$uid" >"$run/group"
    chmod 644 "$run/passwd" "$run/group"
    names=(LD_PRELOAD=libnss_wrapper.so NSS_WRAPPER_PASSWD="$run/passwd" NSS_WRAPPER_GROUP="$run/group")
    [ "$(env "${names[@]}" id -un "$uid" 2>/dev/null)" = sway-e2e ] ||
      { echo "SKIP: no nss_wrapper (libnss-wrapper) to name sway's user"; exit 77; }
    chown "$uid:$uid" "$run"
    as=(setpriv --reuid="$uid" --regid="$uid" --clear-groups --)
  fi
  chmod 700 "$run"
  {
    echo "output HEADLESS-1 resolution 1280x1024 position 0,0"
    # A test's own lines (a desktop colour).
    [ -n "${SWAY_EXTRA_CONFIG:-}" ] && echo "$SWAY_EXTRA_CONFIG"
    if [ "$route" = xwayland ]; then
      echo "xwayland force"
      # The test runs as root: XWayland lets it in, then tells its name.
      echo "exec sh -c 'xhost +si:localuser:root >/dev/null; echo \"\$DISPLAY\" >$run/display.new && mv $run/display.new $run/display'"
    else
      echo "xwayland disable"
    fi
  } >"$run/config"
  chmod 644 "$run/config"
  setsid "${as[@]}" env -i PATH="$PATH" "${names[@]}" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$run/config" >"$WORK/sway.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 200); do
    SWAYSOCK=$(ls "$run"/sway-ipc.*.sock 2>/dev/null | head -n1)
    WAYLAND_SOCKET_PATH=$(ls "$run"/wayland-[0-9] 2>/dev/null | head -n1)
    if [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_SOCKET_PATH" ]; then
      [ "$route" != xwayland ] || [ -s "$run/display" ] && break
    fi
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  export SWAYSOCK
  [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_SOCKET_PATH" ] || fail "sway did not start: $(tail -n 5 "$WORK/sway.log")"
  if [ "$route" = xwayland ]; then
    [ -s "$run/display" ] || fail "sway did not start XWayland: $(tail -n 5 "$WORK/sway.log")"
    # A Wayland session names both displays to its X11 programs.
    ROUTE_ENV=(DISPLAY="$(cat "$run/display")" WAYLAND_DISPLAY="$WAYLAND_SOCKET_PATH")
  else
    ROUTE_ENV=(WAYLAND_DISPLAY="$WAYLAND_SOCKET_PATH")
  fi
}

# labwc as root, headless on its own screen of 1280 x 720, in a runtime
# folder of its own (so that the socket found there is its own).
start_labwc() {
  local run=$WORK/labwc
  mkdir -m 700 "$run" "$WORK/labwc-config"
  XDG_RUNTIME_DIR=$run WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    setsid labwc -C "$WORK/labwc-config" >"$DESK_LOG" 2>&1 &
  WM_PID=$!
  wait_for "Wayland socket" labwc_socket
  WAYLAND_DISPLAY=$(labwc_socket)
  WAYLAND_DISPLAY=$WAYLAND_DISPLAY swaybg -c "$DESK_COLOUR" >>"$DESK_LOG" 2>&1 &
  SWAYBG_PID=$!
}

labwc_socket() { ls "$WORK"/labwc/wayland-[0-9] 2>/dev/null | head -n1 | grep .; }

# swaybg has drawn once the middle of the screen is no longer black.  Not
# always in one colour: swaybg 1.2 (Debian 13) gives a one-pixel buffer,
# which wlroots' pixman renderer smooths into a gradient as it scales it.
desktop_is_drawn() {
  desk_shot drawn && [ "$("$X11PROBE" rgb "$WORK/drawn.png" 400 300)" != "0 0 0" ]
}

desk_pointer() { pointer_lines "$@"; }

desk_shot() { grim "$WORK/$1.png" 2>"$WORK/shot.err"; }

desk_close() {
  case $DESKTOP in
    wayland-sway) swaymsg -q "[pid=$GAME_PID] kill" ;;
    *) wlrctl toplevel close ;;
  esac
}

desk_window_rect() { :; }
desk_menu_rect() { :; }

desk_stop() {
  stop_pointer_client
  [ -n "$SWAYBG_PID" ] && kill "$SWAYBG_PID" 2>/dev/null
}
