# Window managers beyond e2e_lib.sh's, each as a player has it out of the
# box.  Sourced after e2e_lib.sh.

# start_more_wm i3|icewm: i3 with the least config a player writes, IceWM
# with its own defaults and taskbar.
start_more_wm() {
  WM=$1
  case $WM in
    i3)
      printf 'font pango:monospace 8\nfloating_modifier Mod1\n' >"$WORK/i3.config"
      setsid i3 -c "$WORK/i3.config" >"$WORK/wm.log" 2>&1 & ;;
    icewm) setsid icewm >"$WORK/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $WM" ;;
  esac
  WM_PID=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "$WM did not start: $(tail -n 5 "$WORK/wm.log")"
}
