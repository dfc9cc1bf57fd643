#!/usr/bin/env bash
# Configures and builds one build tree.
# Usage: scripts/build.sh <dir> [cmake options...] [-- targets...]
# (every target unless some are named)
# Every run configures with the options it is given (Release unless they say
# otherwise) and with CXXFLAGS and LDFLAGS as they are now, so a tree never
# keeps flags from an earlier run that this one did not ask for.  A tree
# whose configure failed, or whose cache CMake refuses (another source
# folder, another compiler), is configured afresh.  ccache speeds up repeated
# builds when it is installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
options=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${CXXFLAGS:-}" "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS:-}")
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then shift; targets=("$@"); break; fi
  options+=("$1"); shift
done
if command -v ccache >/dev/null; then
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths below the clone are hashed relative to it: a fresh clone elsewhere
  # finds what an earlier one compiled.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
fi
configure() { cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null; }
if ! configure; then
  [ -f "$dir/CMakeCache.txt" ] || exit 1
  echo "build.sh: configuring $dir afresh" >&2
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  configure
fi
cmake --build "$dir" -j"$(nproc)" ${targets[@]+--target "${targets[@]}"}
