#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made, without installing
# it: its control fields, that it holds exactly the files it should (owners
# and modes too), that lintian finds no error or warning, that the AppStream
# data and the desktop entry in it validate, and that its binary, unpacked
# with dpkg-deb -x into a scratch folder, answers --version with the project
# version.  Prints what lintian and appstreamcli say.
# Usage: package_test.sh <package build dir>
set -u
dir=$1
cache() { sed -n "s/^$1:[A-Z]*=//p" "$dir/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
id=$(cache VEXMO_APP_ID)
deb=$dir/vexmo_${version}_amd64.deb
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# ---- control fields
field() { dpkg-deb -f "$deb" "$1"; }
for pair in "Package=vexmo" "Version=$version" "Architecture=amd64" "Section=games" "Priority=optional"; do
  [ "$(field "${pair%%=*}")" = "${pair#*=}" ] || fail "control field ${pair%%=*} is '$(field "${pair%%=*}")', not '${pair#*=}'"
done
depends=$(field Depends)
# Debian 13 renamed some libraries for 64-bit time (libqt6core6t64): either
# name is the library.
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 fonts-dejavu-core; do
  found=
  for name in "$dep" "${dep}t64"; do
    [[ ", $depends," == *", $name "* || ", $depends," == *", $name,"* ]] && found=1
  done
  [ -n "$found" ] || fail "Depends lacks $dep: $depends"
done
[ "$status" -ne 0 ] || echo "ok - control: vexmo $version amd64, section games, Depends: $depends"

# ---- the files, exactly
expected=$(
  for d in usr usr/games usr/share usr/share/applications usr/share/doc usr/share/doc/vexmo \
           usr/share/icons usr/share/icons/hicolor usr/share/man usr/share/man/man6 usr/share/metainfo; do
    echo "drwxr-xr-x root/root ./$d/"
  done
  for size in 16 32 48 64 128 256; do
    echo "drwxr-xr-x root/root ./usr/share/icons/hicolor/${size}x${size}/"
    echo "drwxr-xr-x root/root ./usr/share/icons/hicolor/${size}x${size}/apps/"
    echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/vexmo.png"
  done
  echo "-rwxr-xr-x root/root ./usr/games/vexmo"
  echo "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
  echo "-rw-r--r-- root/root ./usr/share/doc/vexmo/changelog.gz"
  echo "-rw-r--r-- root/root ./usr/share/doc/vexmo/copyright"
  echo "-rw-r--r-- root/root ./usr/share/man/man6/vexmo.6.gz"
  echo "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml"
)
actual=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }')
if diff <(sort <<<"$expected") <(sort <<<"$actual") >"$scratch/files.diff"; then
  echo "ok - the package holds exactly its $(grep -c '^-' <<<"$actual") files in $(grep -c '^d' <<<"$actual") folders"
else
  fail "the package's files differ from the list (< wanted, > found):"
  cat "$scratch/files.diff" >&2
fi

# ---- lintian: no error, no warning; the rest is shown
echo "-- lintian --display-info --pedantic:"
lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' | sed 's/^/   /'
[ "${PIPESTATUS[0]}" -eq 0 ] && echo "ok - lintian: no error, no warning" || fail "lintian found errors or warnings"

# ---- what the package unpacks to
dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x"
echo "-- appstreamcli validate --no-net --pedantic:"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$id.metainfo.xml" 2>&1 | sed 's/^/   /'
[ "${PIPESTATUS[0]}" -eq 0 ] && echo "ok - the package's AppStream data validates" || fail "appstreamcli validate"
if said=$(desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop" 2>&1) && [ -z "$said" ]; then
  echo "ok - the package's desktop entry validates"
else
  fail "desktop-file-validate: $said"
fi
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/root/usr/games/vexmo" --version 2>&1)
if [ "$answer" = "vexmo $version" ]; then
  echo "ok - the unpacked usr/games/vexmo --version says: $answer"
else
  fail "the unpacked binary's --version said: $answer"
fi
exit $status
