#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, and exits non-zero
# on any failure:
#   1. the whole suite in one Release tree (build/test) built with Debian's
#      hardening flags, end-to-end tests in parallel, each on its own Xvfb;
#   2. the Debian package packed from that same tree, checked unpacked;
#   3. the unit tests (the soak and the memory tests among them) and one
#      play-through of the real game under AddressSanitizer and
#      UndefinedBehaviorSanitizer, built with clang (build/sanitize);
#   4. every fuzz target for ten seconds, from that same tree.
# Seeded tests use fixed seeds, so every run plays the same events;
# VEXMO_TEST_SEED gives them another (scripts/soak.sh runs new seeds for
# longer).  Each phase prints its time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test

# Unit tests take a core each; end-to-end tests mostly wait for their X
# server and the game, so a few more than the cores keep the machine busy.
jobs=${VEXMO_TEST_JOBS:-$(($(nproc) + 2))}
# Each phase's wall time, and the processor time its programs used (on a
# machine that others share, the second says more about the phase itself).
cpu_ticks() { local f; read -ra f </proc/$$/stat; echo $((f[15] + f[16])); }
phase() { echo "== $*"; phase_start=$SECONDS; phase_cpu=$(cpu_ticks); }
phase_end() {
  echo "-- $((SECONDS - phase_start)) s, processor time $((($(cpu_ticks) - phase_cpu) / $(getconf CLK_TCK))) s"
}

# run_ctest <tree> <ctest arguments...>: the tests of a tree, then the reason
# each skipped test gave (CTest keeps it in its log only); the status is
# ctest's.
run_ctest() {
  local tree=$1 status=0
  shift
  (cd "$tree" && ctest "$@") || status=$?
  awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 } /^SKIP: / { print "skipped " test ": " substr($0, 7) }' \
    "$tree/Testing/Temporary/LastTest.log" 2>/dev/null || true
  return "$status"
}

phase "the suite, in Release with the package's flags, under build/test"
(
  # shellcheck source=scripts/hardening_flags.sh
  . "$root/scripts/hardening_flags.sh"
  "$root/scripts/build.sh" "$root/build/test" -DBUILD_TESTING=ON -DVEXMO_BENCH=ON -DVEXMO_INSTALL_BINDIR=games
)
# The sanitized tree compiles meanwhile at the lowest priority: the
# end-to-end tests mostly wait for their X servers, so it takes the cores
# they leave idle and yields them whenever a test or the game wants one.
sanitized_log=$(mktemp)
setsid nice -n 19 "$root/scripts/sanitized_tree.sh" >"$sanitized_log" 2>&1 &
sanitized_build=$!
# By the end the compile is long over and kill fails: under set -e a failing
# command in the exit trap would make a passing run exit with 1.
trap 'kill -- -"$sanitized_build" 2>/dev/null || true; rm -f "$sanitized_log"' EXIT
run_ctest "$root/build/test" --output-on-failure -j"$jobs"
phase_end

phase "the Debian package, packed from build/test and checked unpacked"
"$root/scripts/package.sh" "$root/build/test"
"$root/tests/package/package_test.sh" "$root/build/test"
phase_end

phase "unit tests and a play-through under AddressSanitizer and UndefinedBehaviorSanitizer"
if ! wait "$sanitized_build"; then
  cat "$sanitized_log"
  echo "test.sh: the sanitized tree did not build" >&2
  exit 1
fi
# Every report ends the program with an error, leaks at exit included.
# Qt 6.8 asks the desktop portal for its settings at start-up and, where no
# session bus answers (as in the tests), leaves that call's watcher undeleted
# at exit (344 bytes, all inside Qt): the game uses no portal, so it is not
# asked.
QT_NO_XDG_DESKTOP_PORTAL=1 \
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0 \
  run_ctest "$root/build/sanitize" --output-on-failure -j"$jobs" -L '^(unit|sanitized)$'
phase_end

phase "fuzz targets"
"$root/scripts/fuzz.sh"
phase_end
