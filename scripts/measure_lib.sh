# shellcheck shell=bash disable=SC2154
# Helpers of scripts/measure.sh: set-up, one measured run, the table.
# Sourced, not run; uses the globals probe, work, idle_seconds and DISPLAY.

live_probes=()  # x11probe processes still holding a program
live_groups=()  # the programs' process groups, for the last resort
xvfb_pid=
keep_work=0

# True when the binary is missing or older than any of the probe's sources.
probe_stale() {
  local bin=$1 src
  [ -x "$bin" ] || return 0
  for src in "${probe_sources[@]}"; do [ "$src" -nt "$bin" ] && return 0; done
  return 1
}

# build_tool <root> <target> <libraries> <sources and headers...>: prints
# the path of an up-to-date tool of tests/e2e, building it when needed.
build_tool() {
  local root=$1 target=$2 libs=$3 dir=$1/build/perf
  shift 3
  local bin=$dir/tests/e2e/$target src cpp=()
  probe_sources=("$@")
  if ! probe_stale "$bin"; then echo "$bin"; return; fi
  if { [ -f "$dir/CMakeCache.txt" ] || cmake -S "$root" -B "$dir" -DBUILD_TESTING=ON >/dev/null 2>&1; } &&
     cmake --build "$dir" --target "$target" -j2 >/dev/null 2>&1; then
    echo "$bin"; return
  fi
  # Without Qt or GoogleTest the project does not configure, and the tools
  # need neither: build it on its own.
  bin=$dir/$target
  mkdir -p "$dir"
  for src in "$@"; do [[ $src == *.cpp ]] && cpp+=("$src"); done
  if probe_stale "$bin"; then
    # shellcheck disable=SC2086  # one or several -l words
    g++ -O2 -std=c++17 -o "$bin" "${cpp[@]}" $libs
  fi
  echo "$bin"
}

build_probe() {
  build_tool "$1" x11probe "-lX11 -lXext -lpng" "$1"/tests/e2e/x11probe.cpp "$1"/tests/e2e/probe_*.cpp "$1"/tests/e2e/probe_*.h
}

build_settle_probe() { build_tool "$1" settle_probe -lX11 "$1"/tests/e2e/settle_probe.cpp; }

# A private X server on a display number it picks itself (-displayfd), so
# that other X servers starting at the same moment never collide with it.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local i
  for i in $(seq 200); do
    if [ -s "$work/display" ]; then
      DISPLAY=":$(head -n 1 "$work/display")"
      export DISPLAY
      "$probe" list 1 >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "measure: cannot start Xvfb" >&2
  exit 1
}

cleanup() {
  local p g
  [ -z "$nap_pid" ] || kill "$nap_pid" 2>/dev/null || true
  for p in "${live_probes[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  # The probes end their programs; whatever still stands after that goes.
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    local alive=0
    for p in "${live_probes[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.2
  done
  for g in "${live_groups[@]}"; do kill -KILL -- "-$g" 2>/dev/null || true; done
  for p in "${live_probes[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ "$keep_work" = 1 ]; then
    echo "measure: logs kept in $work" >&2
  else
    rm -rf "$work"
  fi
}

forget_probe() {
  local p=$1 kept=() q
  for q in "${live_probes[@]}"; do [ "$q" = "$p" ] || kept+=("$q"); done
  live_probes=("${kept[@]}")
}

# Value of "key value" in a probe's output file.
field() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }

# Waits until the probe has printed its last line ("pid") or has ended.
wait_for_probe_output() {
  local file=$1 probe_pid=$2 seconds=$3 i
  for ((i = 0; i < seconds * 20; i++)); do
    grep -q '^pid ' "$file" 2>/dev/null && return 0
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

waits_for_exit() {
  local probe_pid=$1 seconds=$2 i
  for ((i = 0; i < seconds * 20; i++)); do
    kill -0 "$probe_pid" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'; }
vm_hwm_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
rollup_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null; }

# Sets hwm (peak RSS), pss and anon (anonymous memory: private pages with no
# file behind them), all in kB and read at one moment.
read_memory() {
  hwm=$(vm_hwm_kb "$1" || true)
  pss=$(rollup_kb "$1" Pss || true)
  anon=$(rollup_kb "$1" Anonymous || true)
}

# A sleep that a signal cuts short: bash runs its traps only once a
# foreground command is over, but at once during wait.
nap_pid=
nap() {
  sleep "$1" &
  nap_pid=$!
  wait "$nap_pid"
  nap_pid=
}

# Sets cpu to the share of one core, in percent, that pid uses over
# idle_seconds; one clock tick (10 ms) is the resolution.
idle_cpu_percent() {
  local pid=$1 t1 t2 s1 s2
  t1=$(cpu_ticks "$pid"); s1=$(date +%s.%N)
  nap "$idle_seconds"
  t2=$(cpu_ticks "$pid"); s2=$(date +%s.%N)
  cpu=$(awk -v a="$t1" -v b="$t2" -v s="$s1" -v e="$s2" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { if (a != "" && b != "") printf "%.3f\n", (b - a) / hz / (e - s) * 100 }')
}

# "x y w h" of the board in Vexmo's one window: the largest rectangle of
# the window's shape (tests/e2e/probe_areas.h).
board_area() {
  "$probe" shape "$1" | awk '$3 * $4 > best { best = $3 * $4; line = $0 } END { print line }'
}

# Right-clicks the middle of the board and waits for the popup menu; prints
# its "id x y w h kind" line, or nothing when no menu came.
open_menu() {
  local pid=$1 board=$2 before menu="" tries=0 bx by bw bh
  before=$("$probe" list "$pid" | awk '{ print $1 }')
  read -r bx by bw bh <<<"$(board_area "$board")"
  xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 3
  while [ -z "$menu" ] && [ $((tries += 1)) -le 60 ]; do
    sleep 0.05
    menu=$("$probe" list "$pid" | grep -v -w -F -f <(echo "$before") | head -n 1 || true)
  done
  echo "$menu"
}

# Opens the menu and types keys into it, the pointer parked off the menu so
# that only the keys choose.  Menu rows: "About...", "Mix", "Game" (the
# sixteen layouts), "Exit"; separators are skipped.
menu_keys() {
  local pid=$1 board=$2
  shift 2
  [ -n "$(open_menu "$pid" "$board")" ] || return 1
  xdotool mousemove 1270 1010 key --delay 20 "$@"
}

# Ends Vexmo as a player would: right click on the board, then "Exit", the
# menu's last item.  The peak memory is read once the menu is open, just
# before the click that ends the game.  Sets hwm, pss, anon and exit_path.
exit_through_menu() {
  local pid=$1 board=$2 probe_pid=$3 menu mx my mw mh
  menu=$(open_menu "$pid" "$board")
  read_memory "$pid"
  exit_path="menu-click"
  if [ -n "$menu" ]; then
    # The last item sits at the menu's bottom edge, above a few pixels of frame.
    read -r _ mx my mw mh _ <<<"$menu"
    xdotool mousemove $((mx + mw / 2)) $((my + mh - 8)) click 1
    waits_for_exit "$probe_pid" 5 && return 0
  fi
  # No menu seen, or the click missed: from the keyboard, Up from no item
  # wraps to the last item.
  exit_path="menu-keys"
  xdotool key Up key Return
  waits_for_exit "$probe_pid" 5 && return 0
  exit_path="close-request"
  "$probe" close "$board"
  waits_for_exit "$probe_pid" 5
}

# The marquee's red band shows in the panel: one look at the screen.
marquee_visible() {
  "$probe" catch-solved 0 "$1" "$work/marquee" >/dev/null 2>&1
}

# Hook "marquee running": drives Vexmo to a solved board whose marquee runs.
# "he he" has three tiles on a 2 x 2 board, so about one "Mix" in twelve
# leaves it in order; the game's random numbers repeat at every start, so
# the same number of mixes gets there in every run.  Sets marquee_mixes.
show_marquee() {
  local pid=$1 board=$2
  local to_he_he=(Down Down Down Right Down Down Down Down Down Down Down Down Down Down Down Down Down Down Return)
  menu_keys "$pid" "$board" "${to_he_he[@]}" || return 1
  # Selecting shows the solved board for two seconds, then shuffles it.
  nap 3
  for ((marquee_mixes = 0; marquee_mixes <= 60; marquee_mixes++)); do
    marquee_visible "$pid" "$board" && return 0
    menu_keys "$pid" "$board" Down Down Return || return 1
    nap 1
  done
  return 1
}

# The peers end on the window manager's close request to their window.
exit_through_close() {
  local pid=$1 probe_pid=$2 win
  read_memory "$pid"
  exit_path="close-request"
  for win in $("$probe" list "$pid" | awk '{ print $1 }'); do "$probe" close "$win"; done
  waits_for_exit "$probe_pid" 10
}

record() { [ -z "$3" ] || echo "$3" >>"$work/res.$1.$2"; }
run_seq=0

x_server_alive() { kill -0 "$xvfb_pid" 2>/dev/null; }

# Something outside may end our X server; then a new one takes over, it gets
# one uncounted start (the first client of a fresh server pays extra), and
# the run is repeated.  Gives up after three new servers.
xvfb_restarts=0
measure_run_surviving_x() {
  local status
  while :; do
    status=0
    measure_run "$@" || status=$?
    [ "$status" = 2 ] && [ "$xvfb_restarts" -lt 3 ] || return "$status"
    xvfb_restarts=$((xvfb_restarts + 1))
    echo "measure: the X server has gone; starting a new one and repeating the run" >&2
    wait "$xvfb_pid" 2>/dev/null || true
    start_xvfb
    measure_run "$1" 0 0 "${@:4}" >/dev/null 2>&1 || true
  done
}

# One start of a program: times to its windows (and, for Vexmo, to the
# solved board), idle CPU once the start-up is over, peak memory, exit.
measure_run() {
  local name=$1 counted=$2 with_cpu=$3
  shift 3
  run_seq=$((run_seq + 1))
  local base=$work/$name.$run_seq probe_args
  case $name in
    vexmo*) probe_args=(wait-pixel --windows 1) ;;
    *) probe_args=(launch-mapped 1) ;;
  esac
  "$probe" "${probe_args[@]}" --timeout 30 --hold -- "$@" >"$base.out" 2>"$base.err" &
  local probe_pid=$!
  live_probes+=("$probe_pid")
  if ! wait_for_probe_output "$base.out" "$probe_pid" 40; then
    keep_work=1
    kill -TERM "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    forget_probe "$probe_pid"
    x_server_alive || return 2
    return 1
  fi
  local mapped pixel pid cpid board cpu="" rc=0
  marquee_mixes=""
  mapped=$(field "$base.out" mapped_ms)
  pixel=$(field "$base.out" pixel_ms)
  pid=$(field "$base.out" pid)
  cpid=$(field "$base.out" client_pid)
  board=$(field "$base.out" window)
  live_groups+=("$pid")
  # Vexmo shuffles two seconds after the solved board and the peers settle
  # within that time too: idle means after this pause.
  nap 2.5
  if [ "$name" = vexmo_marquee ] && [ "$with_cpu" = 1 ]; then
    if ! show_marquee "$cpid" "$board"; then
      echo "no solved board with its marquee (${marquee_mixes:-0} mixes)" >>"$base.err"
      keep_work=1
      with_cpu=0
    fi
  fi
  [ "$with_cpu" = 1 ] && idle_cpu_percent "$cpid"
  hwm="" pss="" anon="" exit_path=""
  case $name in
    vexmo*) exit_through_menu "$cpid" "$board" "$probe_pid" || true ;;
    *) exit_through_close "$cpid" "$probe_pid" || true ;;
  esac
  if ! waits_for_exit "$probe_pid" 1; then
    exit_path="killed"
    keep_work=1
    kill -TERM "$probe_pid" 2>/dev/null || true
  fi
  wait "$probe_pid" 2>/dev/null || rc=$?
  forget_probe "$probe_pid"
  if ! x_server_alive; then
    echo "the X server ended during the run" >&2
    return 2
  fi
  printf 'mapped %s ms%s, peak %s kB, PSS %s kB, anonymous %s kB%s%s, exit %s (status %s)\n' "$mapped" \
    "${pixel:+, board $pixel ms}" "$hwm" "$pss" "$anon" "${marquee_mixes:+, marquee after $marquee_mixes mixes}" \
    "${cpu:+, idle CPU $cpu %}" "$exit_path" "$rc" >&2
  if [ "$counted" = 1 ]; then
    record "$name" mapped "$mapped"
    record "$name" pixel "$pixel"
    record "$name" hwm "$hwm"
    record "$name" pss "$pss"
    record "$name" anon "$anon"
    record "$name" cpu "$cpu"
    record "$name" exit "$exit_path"
  fi
}

# "median (min–max)" of the numbers in a file, each scaled and formatted.
summary() {
  local file=$1 scale=$2 fmt=$3 unit=$4
  [ -s "$file" ] || { echo "–"; return; }
  sort -g "$file" | awk -v s="$scale" -v f="$fmt" -v u="$unit" '
    { v[NR] = $1 * s }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf f "%s (" f "–" f ", n=%d)\n", m, u, v[1], v[NR], NR
    }'
}

# Idle CPU as time per minute with its share of one core: "240 ms/min,
# 0.40 % (180–300 ms/min, n=3)".
cpu_summary() {
  [ -s "$1" ] || { echo "–"; return; }
  sort -g "$1" | awk '
    { v[NR] = $1 }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.0f ms/min, %.2f %% (%.0f–%.0f ms/min, n=%d)\n", m * 600, m, v[1] * 600, v[NR] * 600, NR
    }'
}

print_table() {
  local name label windows
  echo
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores," \
    "$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo);" \
    "Xvfb $DISPLAY 1280x1024x24, no window manager; load average $(cut -d' ' -f1-3 /proc/loadavg)."
  echo "Median (min–max) over the runs; idle CPU as CPU time per minute and as a share of one core."
  echo
  echo "| program | window mapped | first solved board | peak RSS | PSS | anonymous | idle CPU (Vexmo: marquee hidden) | idle CPU, marquee running | exit |"
  echo "|---|---|---|---|---|---|---|---|---|"
  for name in "$@"; do
    case $name in
      vexmo) label="Vexmo"; windows="1 window" ;;
      fifteen) label="sgt-puzzles fifteen"; windows="1 window" ;;
      taquin) label="gnome-taquin"; windows="1 window" ;;
    esac
    local marquee="–"
    if [ "$name" = vexmo ]; then
      marquee=$(cpu_summary "$work/res.vexmo_marquee.cpu")
      [ "$marquee" != "–" ] || marquee="not measured"
    fi
    local exits="–"
    [ -s "$work/res.$name.exit" ] && exits=$(sort "$work/res.$name.exit" | uniq -c | awk '{ printf "%s%s×%s", (NR > 1 ? ", " : ""), $1, $2 }')
    printf '| %s (%s) | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$label" "$windows" \
      "$(summary "$work/res.$name.mapped" 1 "%.0f" " ms")" \
      "$(summary "$work/res.$name.pixel" 1 "%.0f" " ms")" \
      "$(summary "$work/res.$name.hwm" 0.0009765625 "%.1f" " MiB")" \
      "$(summary "$work/res.$name.pss" 0.0009765625 "%.1f" " MiB")" \
      "$(summary "$work/res.$name.anon" 0.0009765625 "%.1f" " MiB")" \
      "$(cpu_summary "$work/res.$name.cpu")" \
      "$marquee" "$exits"
  done
}
