#!/usr/bin/env bash
# Builds the fuzz targets of the drawing code with clang (libFuzzer, ASan,
# UBSan) in the sanitized tree, build/sanitize, and runs each for a bounded
# time from the committed corpus, as many at once as there are cores.  New
# inputs go to a temporary directory, crash files to build/sanitize/artifacts/.
# Prints each target's executions and exits non-zero on any crash, leak,
# timeout or sanitizer report.
# Usage: scripts/fuzz.sh [seconds-per-target]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
case "$seconds" in
  ''|*[!0-9]*|0) echo "usage: $0 [seconds-per-target]" >&2; exit 2 ;;
esac
build="$root/build/sanitize"
corpus="$root/tests/fuzz/corpus"
targets=(blit grab draw_step line_to resize tile_from board_click platform_draw)

"$root/scripts/sanitized_tree.sh" "${targets[@]/%/_fuzz}"

artifacts="$build/artifacts"
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# The framework's target loads the toolkit, whose system libraries keep a
# few blocks nothing of ours can free.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}

# Each target runs on a core of its own; the results are read in order.
fuzz_one() {
  local t=$1 bin="$build/tests/fuzz/$1_fuzz"
  [ -x "$bin" ] || bin="$build/tests/fuzz/platform/$1_fuzz"
  # libFuzzer writes new inputs into its first corpus directory only.
  mkdir -p "$scratch/$t"
  local rc=0
  "$bin" "$scratch/$t" "$corpus/$t" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-" >"$scratch/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$scratch/$t.rc"
}
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then wait -n || true; running=$((running - 1)); fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait

failed=()
for t in "${targets[@]}"; do
  log="$scratch/$t.log"
  rc=$(cat "$scratch/$t.rc")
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
