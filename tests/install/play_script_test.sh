#!/usr/bin/env bash
# The play script starts the binary where the build puts it.
# Usage: play_script_test.sh <play.sh> <build dir> <vexmo binary>
set -eu
rel=$(realpath --relative-to="$2" "$3")
if grep -qF "exec \"\$root/build/game/$rel\"" "$1"; then
  echo "ok - play.sh starts build/game/$rel"
else
  echo "FAIL: play.sh does not start build/game/$rel" >&2
  exit 1
fi
