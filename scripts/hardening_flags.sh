# shellcheck shell=bash
# Debian's compiler and linker flags, all hardening included, as CXXFLAGS and
# LDFLAGS for scripts/build.sh: the package's tree and the test tree (which
# is the same tree under scripts/test.sh) are built with them.  Sourced.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
