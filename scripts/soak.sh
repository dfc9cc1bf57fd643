#!/usr/bin/env bash
# The seeded tests with new seeds and longer runs, beside scripts/test.sh's
# fixed ones: the soak on the main window and the random input under openbox,
# each run with a seed drawn here and printed, so a failure replays with the
# VEXMO_TEST_SEED it names.  Needs build/test (scripts/test.sh makes it).
# Usage: scripts/soak.sh [runs] [soak events] [end-to-end events]   (3 100000 150)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
export VEXMO_SOAK_EVENTS=${2:-100000} VEXMO_E2E_EVENTS=${3:-150}
build=$root/build/test
[ -x "$build/tests/app/soak_test" ] || { echo "soak.sh: no $build; run scripts/test.sh first" >&2; exit 2; }
failed=0
for ((run = 1; run <= runs; run++)); do
  VEXMO_TEST_SEED=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  export VEXMO_TEST_SEED
  echo "== run $run of $runs: VEXMO_TEST_SEED=$VEXMO_TEST_SEED"
  (cd "$build" && ctest --output-on-failure -j2 --timeout 3600 -R '^(soak_test|soak_test_part2|e2e_random_openbox)$') || {
    echo "soak.sh: replay with VEXMO_TEST_SEED=$VEXMO_TEST_SEED VEXMO_SOAK_EVENTS=$VEXMO_SOAK_EVENTS VEXMO_E2E_EVENTS=$VEXMO_E2E_EVENTS" >&2
    failed=1
  }
done
exit $failed
