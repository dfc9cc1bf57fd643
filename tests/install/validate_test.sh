#!/usr/bin/env bash
# What desktops, software centres and man read, checked by their own tools
# on the installed copies: the manual page renders without a warning
# (mandoc -T lint, groff -ww), the AppStream data validates
# (appstreamcli validate --no-net) and so does the desktop entry
# (desktop-file-validate).  Usage: validate_test.sh <build dir> <AppStream id>
set -u
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }
status=0

# check <what> <command...>: the command must pass and print nothing.
check() {
  local what=$1 said rc
  shift
  said=$("$@" 2>&1)
  rc=$?
  if [ "$rc" -eq 0 ] && [ -z "$said" ]; then
    echo "ok - $what"
  else
    echo "FAIL: $what: status $rc" >&2
    printf '%s\n' "$said" >&2
    status=1
  fi
}

man_page=$prefix/share/man/man6/vexmo.6.gz
check "mandoc -T lint finds nothing in the manual page" mandoc -T lint -W style "$man_page"
check "groff -ww renders the manual page without a warning" \
  sh -c 'zcat "$1" | LC_ALL=C.UTF-8 groff -ww -z -t -man -Tutf8' sh "$man_page"
check "desktop-file-validate passes the desktop entry" \
  desktop-file-validate "$prefix/share/applications/$id.desktop"
# appstreamcli prints its verdict even when all is well; its status decides,
# and any warning (not only an error) fails it.  The data names its developer
# the way AppStream 1.0 asks; validators older than that (Debian 12's 0.16)
# do not know the tag and say so, which is about them, not the data.
said=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1)
if dpkg --compare-versions "$(appstreamcli --version | awk '{print $NF}')" lt 1.0; then
  said=$(grep -v '^I: [^ ]*: unknown-tag developer$' <<<"$said")
fi
if [ $? -eq 0 ] && ! grep -q '^[EWIP]:' <<<"$said"; then
  echo "ok - appstreamcli validate --no-net --pedantic passes the AppStream data"
else
  echo "FAIL: appstreamcli validate:" >&2
  printf '%s\n' "$said" >&2
  status=1
fi
exit $status
