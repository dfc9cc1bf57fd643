#!/usr/bin/env bash
# Builds the fuzz targets of the drawing code with clang (libFuzzer, ASan,
# UBSan) in build/fuzz and runs each for a bounded time from the committed
# corpus.  New inputs go to a temporary directory, crash files to
# build/fuzz/artifacts/.  Prints each target's executions and exits non-zero
# on any crash, leak, timeout or sanitizer report.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
case "$seconds" in
  ''|*[!0-9]*|0) echo "usage: $0 [seconds-per-target]" >&2; exit 2 ;;
esac
build="$root/build/fuzz"
corpus="$root/tests/fuzz/corpus"
targets=(blit grab draw_step line_to resize tile_from board_click platform_draw)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/deps.sh test)" >&2; exit 2; }
# Configured every run, so a configure that failed once does not stick; the
# framework's target needs the windowing part of the tree.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXMO_GUI=ON -DVEXMO_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/%/_fuzz}"

artifacts="$build/artifacts"
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# The framework's target loads the toolkit, whose system libraries keep a
# few blocks nothing of ours can free.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}

failed=()
for t in "${targets[@]}"; do
  # libFuzzer writes new inputs into its first corpus directory only.
  mkdir -p "$scratch/$t"
  log="$scratch/$t.log"
  rc=0
  bin="$build/tests/fuzz/${t}_fuzz"
  [ -x "$bin" ] || bin="$build/tests/fuzz/platform/${t}_fuzz"
  "$bin" "$scratch/$t" "$corpus/$t" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$rc" -ne 0 ] || grep -qE 'ERROR: |runtime error|fuzz check failed' "$log"; then
    echo "$t: FAILED (exit $rc) after ${runs:-?} executions"
    grep -E 'ERROR: |runtime error|fuzz check failed|SUMMARY|Test unit written|^    #[0-9]' "$log" | head -n 30 | sed 's/^/  /'
    failed+=("$t")
  else
    echo "$t: ${runs:-0} executions in ${seconds} s"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz.sh: failures in ${failed[*]}; crash files in $artifacts" >&2
  exit 1
fi
echo "fuzz.sh: all ${#targets[@]} targets clean"
