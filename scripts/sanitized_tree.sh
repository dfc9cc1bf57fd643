#!/usr/bin/env bash
# Configures and builds build/sanitize: the whole project with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, its tests, and the
# libFuzzer targets, which need clang and the same sanitizers.  One tree
# serves the sanitized tests and the fuzzing, so the framework and the core
# are compiled once for both.
# Usage: scripts/sanitized_tree.sh [targets...]   (every target unless named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v clang++ >/dev/null || { echo "sanitized_tree.sh: clang++ is missing (scripts/deps.sh test)" >&2; exit 2; }
# -O1 and line tables only: what the sanitizers' reports need, in a fifth
# less compiling than -O2 -g, and the tests run as fast.
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
  -DVEXMO_SANITIZE=address,undefined -DVEXMO_FUZZ=ON -DBUILD_TESTING=ON -- "$@"
