#!/usr/bin/env bash
# The command line answers before any display is touched: with no display at
# all, and with one that cannot be reached, --help and --version print on
# stdout with status 0, and a wrong argument is named in one line on stderr
# with "try --help" and status 2 (an answer that waits for a display, goes
# to the wrong stream, or ends with another status, fails).
# Usage: command_line_test.sh <vexmo> <x11probe> <version>
set -u
VEXMO=$1
X11PROBE=$2
version=$3
vexmo=$VEXMO
. "$(dirname "$0")/e2e_lib.sh"
scratch=$WORK

# run <display setting> <args...>: sets rc, out and err.
run() {
  local display=$1
  shift
  if [ "$display" = no ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vexmo" "$@" >"$scratch/out" 2>"$scratch/err"
  else
    # A display nobody serves: touching it would hang or fail.
    env -u WAYLAND_DISPLAY DISPLAY=:987 QT_QPA_PLATFORM=xcb timeout 10 "$vexmo" "$@" >"$scratch/out" 2>"$scratch/err"
  fi
  rc=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

# expect_help <display> <args...>
expect_help() {
  local display=$1
  shift
  run "$display" "$@"
  local what="$* ($display display)" wrong="" part
  [ "$rc" -eq 0 ] || wrong+=" status $rc;"
  [ -z "$err" ] || wrong+=" said on stderr: $err;"
  [[ $out == "Usage: vexmo [OPTION]..."* ]] || wrong+=" no usage line first;"
  for part in "--help" "--version" "-platform NAME" "-display NAME" "xvfb-run" "man 6 vexmo"; do
    [[ $out == *"$part"* ]] || wrong+=" no mention of $part;"
  done
  if [ -z "$wrong" ]; then
    pass "$what: usage on stdout, status 0"
  else
    check_failed "$what" "${wrong# }"
  fi
}

# expect_version <display> <args...>
expect_version() {
  local display=$1
  shift
  run "$display" "$@"
  local what="$* ($display display)"
  if [ "$rc" -eq 0 ] && [ "$out" = "vexmo $version" ] && [ -z "$err" ]; then
    pass "$what: $out"
  else
    check_failed "$what" "status $rc, stdout: $out, stderr: $err"
  fi
}

# expect_wrong <display> <named argument> <args...>
expect_wrong() {
  local display=$1 named=$2
  shift 2
  run "$display" "$@"
  local what="$* ($display display)"
  if [ "$rc" -eq 2 ] && [ -z "$out" ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] &&
     [[ $err == "vexmo: "*"'$named'"*"try --help"* ]]; then
    pass "$what: $err"
  else
    check_failed "$what" "status $rc, stdout: $out, stderr: $err"
  fi
}

for display in no unreachable; do
  expect_help "$display" --help
  expect_help "$display" -h
  expect_version "$display" --version
  expect_version "$display" -V
  expect_wrong "$display" --bogus --bogus
  expect_wrong "$display" -x -x
  expect_wrong "$display" extra extra
  expect_wrong "$display" --help= --help=
  expect_wrong "$display" -display -display
  expect_wrong "$display" --platform --platform
done
# The toolkit's options take their value and let the others through.
expect_version no -platform offscreen --version
expect_help no --display :5 -h
expect_wrong no -geometry -display :5 -geometry 10x10
# The first option that decides wins.
expect_version no -V --bogus
expect_wrong no --bogus --bogus -V
report_checks
