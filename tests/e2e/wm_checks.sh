# The window manager's view of the game, for play_e2e.sh under a window
# manager: which window has the keyboard focus, and whether the cluster
# stays whole through drags that the window manager clamps at the screen's
# edges.  Sourced after e2e_lib.sh; uses BOARD_ID and PANEL_ID.

SCREEN_W=1024
SCREEN_H=768

focused_window() { printf '0x%x\n' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"; }

expect_board_focused() {
  local focus=
  for _ in $(seq 40); do
    focus=$(focused_window)
    [ "$focus" = "$BOARD_ID" ] && { pass "$WM: the board has the keyboard focus $1"; return 0; }
    sleep 0.05
  done
  fail "$WM: $1 the focus is on $focus, not on the board $BOARD_ID"
}

# What a taskbar click or Alt+Tab does: the window manager activates a
# window.  A strip may take the focus; the board takes it back.
expect_activation_focuses_board() {
  local strip
  strip=$(strip_ids | head -n1)
  xdotool windowactivate --sync "$strip" 2>/dev/null
  xdotool windowactivate --sync "$BOARD_ID" 2>/dev/null
  expect_board_focused "after the window manager activates it"
}

# A compositing window manager holds back the pictures of a window that
# offers the sync protocol until it answers, and the game does not answer
# while it pauses; so none of the eight offers it.
expect_no_sync_protocol() {
  local w props
  for w in $(windows | cut -d' ' -f1); do
    props=$(xprop -id "$w" WM_PROTOCOLS _NET_WM_SYNC_REQUEST_COUNTER)
    grep -q '_NET_WM_SYNC_REQUEST\b' <<<"$props" && fail "$WM: window $w offers the sync protocol: $props"
    grep -q '_NET_WM_SYNC_REQUEST_COUNTER(' <<<"$props" && fail "$WM: window $w has a sync counter: $props"
  done
  pass "$WM: none of the eight windows offers the sync protocol"
}

strip_ids() { windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '$1 != b && $1 != p {print $1}'; }

geometry_of() { windows | awk -v w="$1" '$1 == w {print $2, $3, $4, $5}'; }

# on_screen x y w h: the rectangle lies wholly on the screen.
on_screen() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le $SCREEN_W ] && [ $(($2 + $4)) -le $SCREEN_H ]; }

# expect_cluster_whole <what>: every window stands where the layout rules
# put it around the board as the board stands now, except a window whose
# place is not wholly on the screen, which the window manager may hold back.
expect_cluster_whole() {
  local what=$1 L T W H Pw Ph rect unmatched actual
  read -r L T W H <<<"$(geometry_of "$BOARD_ID")"
  read -r _ _ Pw Ph <<<"$(geometry_of "$PANEL_ID")"
  actual=$(for s in $(strip_ids); do geometry_of "$s"; done)
  unmatched=0
  while read -r rect; do
    if grep -qx -- "$rect" <<<"$actual"; then continue; fi
    # shellcheck disable=SC2086
    on_screen $rect && fail "$WM, $what: no strip at $rect; strips at: $(tr '\n' ';' <<<"$actual") (board $L $T)"
    unmatched=$((unmatched + 1))
  done < <(strip_places "$L" "$T" "$W" "$H" "$Ph")
  if [ "$(geometry_of "$PANEL_ID")" != "$L $((T + H + PANEL_GAP)) $Pw $Ph" ] && on_screen "$L" $((T + H + PANEL_GAP)) "$Pw" "$Ph"; then
    fail "$WM, $what: the panel is at $(geometry_of "$PANEL_ID"), not under the board at $L $T"
  fi
  echo "$unmatched"
}

# The strips that cover a pixel of the board or the panel, "id x y" each;
# nothing when none does.
strips_over_board() {
  windows | awk -v b="$BOARD_ID" -v p="$PANEL_ID" '
    { id[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5; if ($1 == b) bi = NR; if ($1 == p) pi = NR }
    END { for (i = 1; i <= NR; i++) if (i != bi && i != pi) for (k = 0; k < 2; k++) {
            j = k ? pi : bi
            if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
              print id[i], x[i], y[i], (k ? "over the panel" : "over the board") } }'
}

# expect_no_strip_over_board <what>: after a drag past a screen edge no
# strip lies across the board or the panel, however the window manager held
# the strips back (polled up to 3 s: the game answers a held strip by moving
# the cluster once the window manager has said where it put it).
expect_no_strip_over_board() {
  local over=
  for _ in $(seq 60); do
    over=$(strips_over_board)
    [ -z "$over" ] && { pass "$WM, $1: no strip over the board or the panel"; return 0; }
    sleep 0.05
  done
  fail "$WM, $1: strips over the board or the panel: $(tr '\n' ';' <<<"$over") (board $(geometry_of "$BOARD_ID"))"
}

# cluster_settles <what> [0]: polls up to 10 s until the cluster is whole
# (with 0: and no window held back); prints how many are held back, or says
# what is wrong when the time is up.
cluster_settles() {
  local deadline=$((SECONDS + 10)) held
  while [ "$SECONDS" -lt "$deadline" ]; do
    if held=$(expect_cluster_whole "$1" 2>/dev/null) && [ "${2:-$held}" = "$held" ]; then
      echo "$held"
      return 0
    fi
    sleep 0.1
  done
  expect_cluster_whole "$1"
}

# drag_strip <id> <dx> <dy>: press the strip in its middle, move the mouse
# in three steps, release, and wait until the board has moved (up to 10 s).
# The cursor stops at the screen's edge.
drag_strip() {
  local x y w h board
  board=$(geometry_of "$BOARD_ID")
  read -r x y w h <<<"$(geometry_of "$1")"
  x=$((x + w / 2)); y=$((y + h / 2))
  [ "$x" -lt 0 ] && x=0; [ "$y" -lt 0 ] && y=0
  [ "$x" -ge $SCREEN_W ] && x=$((SCREEN_W - 1)); [ "$y" -ge $SCREEN_H ] && y=$((SCREEN_H - 1))
  xdotool mousemove "$x" "$y" mousedown 1
  for _ in 1 2 3; do
    xdotool mousemove_relative -- $(($2 / 3)) $(($3 / 3))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  local deadline=$((SECONDS + 10))
  while [ "$(geometry_of "$BOARD_ID")" = "$board" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
}

# The strip that stands at a given place around the board, by its offset.
strip_at() {
  local L T
  read -r L T _ _ <<<"$(geometry_of "$BOARD_ID")"
  windows | awk -v x=$((L + $1)) -v y=$((T + $2)) '$2 == x && $3 == y {print $1}' | head -n1
}

drags_past_the_edges() {
  local outer_left inner_right held start
  start=$(geometry_of "$BOARD_ID")
  outer_left=$(strip_at $(strip_offset 4 "$BOARD_W" "$BOARD_H"))
  inner_right=$(strip_at $(strip_offset 3 "$BOARD_W" "$BOARD_H"))
  [ -n "$outer_left" ] && [ -n "$inner_right" ] || fail "$WM: strips not found around the board"

  # Up until the top bar would stand far above the screen, released there.
  drag_strip "$outer_left" 0 -150
  held=$(cluster_settles "released past the top edge") || exit 1
  expect_no_strip_over_board "released past the top edge"
  drag_strip "$outer_left" 0 150
  held=$(cluster_settles "brought back from the top edge" 0) || exit 1
  [ "$held" -eq 0 ] || fail "$WM: $held windows still held back after the drag back from the top edge"
  shot back_from_top
  pass "$WM: a drag past the top edge and back leaves the cluster whole (board $start -> $(geometry_of "$BOARD_ID"))"

  # Left until the left strips would stand off the screen, released there.
  drag_strip "$inner_right" -210 0
  held=$(cluster_settles "released past the left edge") || exit 1
  expect_no_strip_over_board "released past the left edge"
  drag_strip "$inner_right" 210 0
  held=$(cluster_settles "brought back from the left edge" 0) || exit 1
  [ "$held" -eq 0 ] || fail "$WM: $held windows still held back after the drag back from the left edge"
  pass "$WM: a drag past the left edge and back leaves the cluster whole (board at $(geometry_of "$BOARD_ID"))"

  # The rest of the play-through finds the board where it now stands.
  find_board
  expect_board_focused "after the drags"
}
