#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# suite, the Debian package (built and checked, never installed), the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run
# of every fuzz target.  Exits non-zero on any failure.
# Tests that need X start their own Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test

echo "== the suite"
"$root/scripts/build.sh" "$root/build/test" -DBUILD_TESTING=ON -DVEXMO_BENCH=ON
(cd "$root/build/test" && ctest --output-on-failure -j"$(nproc)")

echo "== the Debian package, built in Release under build/package and checked unpacked"
"$root/scripts/package.sh"
"$root/tests/package/package_test.sh" "$root/build/package"

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXMO_SANITIZE=address,undefined -DBUILD_TESTING=ON
# Every report ends the program with an error, leaks at exit included.
(cd "$root/build/sanitize" &&
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0 \
  ctest --output-on-failure -j"$(nproc)")

echo "== fuzz targets"
"$root/scripts/fuzz.sh"
