# Helpers for the tests of the one-window form: a reference picture of the
# cluster from the eight-window form, the compositors, screenshots of what
# they show, and the cluster found and checked in them.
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

# The eight windows on a bare Xvfb of our own, after the shuffle: the
# cluster's picture that the one-window form must show pixel for pixel.
make_reference() {
  start_xvfb
  VEXMO_WINDOWS=eight start_game
  wait_windows 8
  find_board
  wait_solved_then_mixed
  crop mixed reference $((BOARD_X - BOARD_IN_X)) $((BOARD_Y - BOARD_IN_Y)) "$CLUSTER_W" "$CLUSTER_H"
  "$X11PROBE" close "$BOARD_ID"
  wait_game_exit
  end_process "$XVFB_PID"
  XVFB_PID=
  unset DISPLAY
}

# The areas white on black, and the reference with its gaps blacked out.
make_area_mask() {
  local draw=() ax ay aw ah
  while read -r ax ay aw ah; do
    draw+=(-draw "rectangle $ax,$ay $((ax + aw - 1)),$((ay + ah - 1))")
  done < <(cluster_areas)
  convert -size "${CLUSTER_W}x${CLUSTER_H}" xc:black -fill white "${draw[@]}" "$WORK/areas.png"
  convert "$WORK/reference.png" -alpha off "$WORK/areas.png" -compose multiply -composite "$WORK/reference_areas.png"
}

# Pixels in which the named screenshot differs from the reference inside the
# eight areas, the cluster's top-left corner at (x, y) in the screenshot.
area_differences() {
  [ -s "$WORK/areas.png" ] || make_area_mask
  convert "$WORK/$1.png" -alpha off -crop "${CLUSTER_W}x${CLUSTER_H}+$2+$3" +repage \
    "$WORK/areas.png" -compose multiply -composite "$WORK/$1_areas.png" 2>/dev/null
  local n
  n=$(differ "$1_areas" reference_areas)
  case $n in ''|*[!0-9]*) n=$((CLUSTER_W * CLUSTER_H)) ;; esac
  echo "$n"
}

# Where the cluster stands in a screenshot whose window positions nobody
# reports (native Wayland under weston): "x y" of the place where three rows
# of the reference's board picture appear, or nothing.
locate_cluster() {
  local size
  size=$(identify -format '%w' "$WORK/$1.png")
  convert "$WORK/reference.png" -alpha off -depth 8 rgb:"$WORK/reference.rgb"
  convert "$WORK/$1.png" -alpha off -depth 8 rgb:"$WORK/$1.rgb"
  perl -e '
    my ($shotFile, $refFile, $width, $refWidth, $bx, $by) = @ARGV;
    local $/;
    open(my $s, "<:raw", $shotFile) or exit; my $shot = <$s>;
    open(my $r, "<:raw", $refFile) or exit; my $ref = <$r>;
    # 120 pixels of a board row of the reference, just inside the board border.
    sub row { substr($ref, ($_[0] * $refWidth + $bx + 1) * 3, 360) }
    my $at = -1;
    while (($at = index($shot, row($by + 1), $at + 1)) >= 0) {
      next if $at % 3;
      my $x = ($at / 3) % $width - $bx - 1; my $y = int($at / 3 / $width) - $by - 1;
      my $ok = 1;
      for my $dy ($by + 74, $by + 144) {
        $ok = 0 if substr($shot, ((($y + $dy) * $width) + $x + $bx + 1) * 3, 360) ne row($dy);
      }
      if ($ok) { print "$x $y\n"; exit; }
    }' "$WORK/$1.rgb" "$WORK/reference.rgb" "$size" "$CLUSTER_W" "$BOARD_IN_X" "$BOARD_IN_Y"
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

# "x y w h" of the game's one window as sway has it.
sway_window() {
  swaymsg -r -t get_tree |
    jq -r --argjson pid "$GAME_PID" '.. | objects | select(.pid? == $pid) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

sway_windows_count() {
  swaymsg -r -t get_tree | jq --argjson pid "$GAME_PID" '[.. | objects | select(.pid? == $pid)] | length'
}

sway_shot() { WAYLAND_DISPLAY="$WAYLAND_SOCKET_PATH" grim "$WORK/$1.png" 2>"$WORK/shot.err"; }

# ---- weston ---------------------------------------------------------------

# Weston's headless backend with a renderer, so that its screenshooter (a
# debugging feature) can take what it shows.
start_weston() {
  local route=$1 extra=()
  [ "$route" = xwayland ] && extra=(--xwayland)
  WESTON_SOCKET="wayland-vexmo-1w-$$"
  setsid weston --backend=headless-backend.so --use-pixman --debug "${extra[@]}" --socket="$WESTON_SOCKET" \
    --idle-time=0 --width=1024 --height=768 >"$WORK/weston.log" 2>&1 &
  WM_PID=$!
  local display=
  for _ in $(seq 200); do
    if [ "$route" = xwayland ]; then
      display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" | head -n1)
      [ -n "$display" ] && break
    else
      [ -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ] && break
    fi
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  weston_alive
  if [ "$route" = xwayland ]; then
    [ -n "$display" ] || fail "weston did not start XWayland: $(tail -n 5 "$WORK/weston.log")"
    ROUTE_ENV=(DISPLAY="$display" WAYLAND_DISPLAY="$WESTON_SOCKET")
  else
    [ -S "$XDG_RUNTIME_DIR/$WESTON_SOCKET" ] || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
    ROUTE_ENV=(WAYLAND_DISPLAY="$WESTON_SOCKET")
  fi
}

# Some weston versions crash under test: that is weston's fault, not the game's.
weston_alive() {
  kill -0 "$WM_PID" 2>/dev/null && return 0
  echo "SKIP: weston crashed: $(tail -n 3 "$WORK/weston.log" | tr '\n' ' ')"
  exit 77
}

weston_shot() {
  rm -rf "$WORK/shots" && mkdir "$WORK/shots"
  (cd "$WORK/shots" && WAYLAND_DISPLAY="$WESTON_SOCKET" timeout 10 weston-screenshooter) >"$WORK/shot.err" 2>&1
  local taken
  taken=$(ls "$WORK"/shots/*.png 2>/dev/null | head -n1)
  [ -n "$taken" ] && mv "$taken" "$WORK/$1.png"
}
