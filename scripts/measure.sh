#!/usr/bin/env bash
# Times Vexmo and two peer games (sgt-puzzles' "fifteen" and gnome-taquin)
# side by side under one private Xvfb with no window manager, and prints a
# table of medians with their spread (min-max), and below it how soon
# Vexmo's board stands in place after a drag over a slow link
# (measure_link.sh).  See docs/performance.md.
#
#   scripts/measure.sh [--game PATH] [--peers-only | --no-peers] [--runs N]
#                      [--cpu-runs N] [--idle-seconds S] [--warmup N]
#                      [--no-marquee]
#                      [--link-runs N | --no-link] [--probe PATH] [--out FILE]
#
# The game binary comes from --game, else $VEXMO_BIN, else the newest
# build/*/app/vexmo.  Missing packages are installed with apt-get.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/measure_lib.sh
. "$root/scripts/measure_lib.sh"
# shellcheck source=scripts/measure_link.sh
. "$root/scripts/measure_link.sh"
# shellcheck source=scripts/install_lib.sh
. "$root/scripts/install_lib.sh"

game=${VEXMO_BIN:-}
peers=1
vexmo=1
runs=7
cpu_runs=3
idle_seconds=20
warmup=1
marquee=1
link_runs=5
probe=
out=

usage() { sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
    --game) game=$2; shift ;;
    --peers-only) vexmo=0 ;;
    --no-peers) peers=0 ;;
    --runs) runs=$2; shift ;;
    --cpu-runs) cpu_runs=$2; shift ;;
    --idle-seconds) idle_seconds=$2; shift ;;
    --warmup) warmup=$2; shift ;;
    --no-marquee) marquee=0 ;;
    --link-runs) link_runs=$2; shift ;;
    --no-link) link_runs=0 ;;
    --probe) probe=$2; shift ;;
    --out) out=$2; shift ;;
    -h|--help) usage ;;
    *) echo "measure: unknown option $1" >&2; usage ;;
  esac
  shift
done
[ "$cpu_runs" -le "$runs" ] || cpu_runs=$runs

if [ "$vexmo" = 1 ] && [ -z "$game" ]; then
  # shellcheck disable=SC2012  # build directory names are plain
  game=$(ls -t "$root"/build/*/app/vexmo 2>/dev/null | head -n 1 || true)
fi
if [ "$vexmo" = 1 ] && [ ! -x "${game:-}" ]; then
  echo "measure: no game binary; pass --game PATH, set VEXMO_BIN, or use --peers-only" >&2
  exit 2
fi

wanted=(xvfb xdotool libx11-dev libxext-dev libpng-dev g++ cmake make)
[ "$peers" = 1 ] && wanted+=(sgt-puzzles gnome-taquin dbus-daemon dconf-service)
[ "$vexmo" = 1 ] || link_runs=0
[ "$link_runs" -gt 0 ] && wanted+=(python3)
install_missing "${wanted[@]}"
[ -n "$probe" ] || probe=$(build_probe "$root")
[ "$link_runs" -gt 0 ] && settle_probe=$(build_settle_probe "$root")

work=$(mktemp -d /tmp/vexmo-measure.XXXXXX)
trap 'stop_link_run; cleanup' EXIT
trap 'exit 130' INT TERM HUP
start_xvfb

# Each program is a name and the command that starts it.  No program sees a
# session bus of the desktop that runs this script, so all start alike.
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
programs=()
[ "$vexmo" = 1 ] && programs+=(vexmo)
[ "$peers" = 1 ] && programs+=(fifteen taquin)
command_of() {
  case $1 in
    vexmo) echo env QT_QPA_PLATFORM=xcb "$game" ;;
    # GTK would start the accessibility bus and its registry beside the
    # game; NO_AT_BRIDGE keeps them out, as Qt does with no bus to find.
    fifteen) echo env NO_AT_BRIDGE=1 GDK_BACKEND=x11 /usr/games/sgt-fifteen ;;
    # gnome-taquin keeps its settings in dconf, reached over a D-Bus
    # session: dbus-run-session gives it a private bus (dconf-service is
    # started on it on demand) that ends with the game.  Without a bus it
    # still runs but tries dbus-launch and warns at every settings write.
    taquin) echo env NO_AT_BRIDGE=1 GDK_BACKEND=x11 dbus-run-session -- /usr/games/gnome-taquin ;;
  esac
}

total=$((warmup + runs))
for ((run = 1; run <= total; run++)); do
  # Programs take turns within a run, so a busy moment of the machine
  # spreads over all of them rather than spoiling one.
  for name in "${programs[@]}"; do
    counted=$((run > warmup))
    with_cpu=$((counted && run - warmup <= cpu_runs))
    label="run $((run - warmup))/$runs"
    [ "$counted" = 1 ] || label="warm-up"
    printf '%-8s %-10s ' "$name" "$label" >&2
    # shellcheck disable=SC2046
    if measure_run_surviving_x "$name" "$counted" "$with_cpu" $(command_of "$name"); then :; else
      echo "failed (see $work/$name.*.err)" >&2
    fi
  done
done

# Idle CPU while the solved-board marquee runs.  The marquee only runs on a
# board in order, which the shuffle ends; the hook in show_marquee
# (measure_lib.sh) reaches one through the menu.
if [ "$vexmo" = 1 ] && [ "$marquee" = 1 ]; then
  for ((run = 1; run <= cpu_runs; run++)); do
    printf '%-8s %-10s ' vexmo "marquee $run/$cpu_runs" >&2
    measure_run_surviving_x vexmo_marquee 1 1 env QT_QPA_PLATFORM=xcb "$game" ||
      echo "failed" >&2
  done
fi

for ((run = 1; run <= link_runs; run++)); do
  printf '%-8s %-10s ' vexmo "link $run/$link_runs" >&2
  link_drag_run "$run" || keep_work=1
done

{
  print_table "${programs[@]}"
  if [ "$link_runs" -gt 0 ]; then print_link_line; fi
} | tee ${out:+"$out"}
