#!/usr/bin/env bash
# What a taskbar shows of the game under a window manager (openbox unless
# named): exactly one of its windows in _NET_CLIENT_LIST, the game's one
# window, with the WM_CLASS that the desktop entry's StartupWMClass names
# (so a dock finds the entry and its icon), the game's name and an icon of
# its own in _NET_WM_ICON; and none of its windows demands attention
# through the start-up (KWin flags windows that way some time after they
# appear).  A second entry, a missing class, name or icon, or a window
# that asks for attention, fails.
# Usage: taskbar_e2e.sh <vexmo> <x11probe> [window manager]
set -u
VEXMO=$1
X11PROBE=$2
WINDOW_MANAGER=${3:-openbox}
DESKTOP_ENTRY="$(dirname "$0")/../../res/vexmo.desktop"
. "$(dirname "$0")/e2e_lib.sh"

entry_key() { sed -n "s/^$1=//p" "$DESKTOP_ENTRY" | head -n1; }

# One look at the game's windows in _NET_CLIENT_LIST: prints them, one a
# line; fails when one demands attention.
game_entries() {
  local listed mine w state
  listed=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
  mine=$(windows | cut -d' ' -f1)
  for w in $listed; do
    grep -qx "$w" <<<"$mine" || continue
    state=$(xprop -id "$w" _NET_WM_STATE)
    grep -q '_NET_WM_STATE_DEMANDS_ATTENTION' <<<"$state" && fail "$WM: window $w demands attention: $state"
    echo "$w"
  done
}

start_xvfb
start_wm "$WINDOW_MANAGER"
start_game
catch_solved
find_board
# Looked at again and again until the solved board shows, and once the
# shuffle is over: a window manager keeps a window's demand for attention
# until the window is activated.
while alive "$CATCH_PID"; do game_entries >/dev/null || exit 1; done
wait_solved_then_mixed
entries=$(game_entries) || exit 1
[ "$entries" = "$WIN_ID" ] ||
  fail "$WM: the game's entries in the client list: $(tr '\n' ' ' <<<"${entries:-none}"), expected its window $WIN_ID alone"
pass "$WM: one entry in the client list, the game's window; none demands attention"

class=$(xprop -id "$WIN_ID" WM_CLASS)
wanted=$(entry_key StartupWMClass)
[ -n "$wanted" ] || fail "no StartupWMClass in $DESKTOP_ENTRY"
[ "$class" = "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ] || fail "$WM: the window's class is $class, the desktop entry names $wanted"
# The game's name as the taskbar shows it: the program's, "vexmo", which the
# desktop entry writes "Vexmo".
name=$(xprop -id "$WIN_ID" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
[ "${name,,}" = "$(entry_key Name | tr '[:upper:]' '[:lower:]')" ] ||
  fail "$WM: the window's name is \"$name\", the desktop entry's \"$(entry_key Name)\""
pass "$WM: the window's class is the desktop entry's $wanted, its name \"$name\""

# _NET_WM_ICON: the game's own icon at 32 and 16 pixels, as the build draws
# it for the icon theme next to the binary (a window manager puts its own
# icon on a window that has none: openbox a 48 x 48 one).
for size in 32 16; do
  ref="$(dirname "$VEXMO")/icons/${size}x$size/vexmo.png"
  [ -s "$ref" ] || fail "no $ref: build the target vexmo_icons"
  differ=$("$X11PROBE" icon "$WIN_ID" "$ref") || fail "$WM: the window has no ${size}x$size icon"
  [ "$differ" = 0 ] || fail "$WM: the window's ${size}x$size icon differs from the game's in $differ pixels"
done
pass "$WM: the window shows the game's icon at 32 and 16 pixels"
