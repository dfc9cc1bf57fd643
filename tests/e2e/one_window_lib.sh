# Helpers for the one window on Wayland compositors: the areas around the
# first layout's board, and sway started headless as a user of its own.
# Sourced after e2e_lib.sh.

# The cluster around a 200 x 160 board with its 141 x 48 panel, from the
# game's layout facts: the outer left strip's top-left corner is the
# cluster's, and the board stands at (BOARD_IN_X, BOARD_IN_Y) in it.
BOARD_IN_X=$((2 * (SIDE_W + SIDE_GAP)))
BOARD_IN_Y=$((BAND_H + BAND_GAP))
CLUSTER_W=$((200 + 2 * BOARD_IN_X))
CLUSTER_H=$((2 * BOARD_IN_Y + 160 + PANEL_GAP + 48))
cluster_areas() {
  echo "$BOARD_IN_X $BOARD_IN_Y 200 160"
  echo "$BOARD_IN_X $((BOARD_IN_Y + 160 + PANEL_GAP)) 141 48"
  strip_places "$BOARD_IN_X" "$BOARD_IN_Y" 200 160 48
}

# ---- sway -----------------------------------------------------------------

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

# ---- weston ---------------------------------------------------------------

