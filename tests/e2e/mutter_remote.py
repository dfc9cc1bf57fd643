#!/usr/bin/python3
"""mutter's pointer, keyboard and screen for a test, through one
remote-desktop session with a screen cast of its monitor on mutter's D-Bus
API.  Prints "node N" (the PipeWire node of the screen, for gstreamer's
pipewiresrc) once the cast runs, then reads commands on standard input:
pointer_script.h's (move, press, release, pause, sync) and
"key CODE down|up" (an evdev key code).  The session lasts as long as this
process: mutter ends it when its client goes.
Usage: mutter_remote.py MONITOR (e.g. Meta-0)"""
import sys
import time

from gi.repository import Gio, GLib

BUTTONS = {"left": 0x110, "right": 0x111}
BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply="()"):
    return BUS.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def wait_for_name(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        (owned,) = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                        GLib.Variant("(s)", (name,)), "(b)")
        if owned:
            return
        time.sleep(0.05)
    sys.exit("mutter_remote: nobody owns %s on the bus" % name)


def main():
    monitor = sys.argv[1]
    rd_name, sc_name = "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.ScreenCast"
    # mutter takes its names on the bus a little after it has started.
    wait_for_name(rd_name, 30)
    wait_for_name(sc_name, 30)
    (rd_path,) = call(rd_name, "/org/gnome/Mutter/RemoteDesktop", rd_name, "CreateSession", reply="(o)")
    (session_id,) = call(rd_name, rd_path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (rd_name + ".Session", "SessionId")), "(v)")
    (sc_path,) = call(sc_name, "/org/gnome/Mutter/ScreenCast", sc_name, "CreateSession",
                      GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                      "(o)")
    (stream,) = call(sc_name, sc_path, sc_name + ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", (monitor, {"cursor-mode": GLib.Variant("u", 0)})), "(o)")
    node = []
    BUS.signal_subscribe(sc_name, sc_name + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, lambda *a: node.append(a[5].unpack()[0]))
    session = rd_name + ".Session"
    call(rd_name, rd_path, session, "Start")
    context = GLib.MainContext.default()
    deadline = time.monotonic() + 20
    while not node and time.monotonic() < deadline:
        context.iteration(True)
    if not node:
        sys.exit("mutter_remote: the screen cast never started")

    def notify(method, args, signature):
        call(rd_name, rd_path, session, method, GLib.Variant(signature, args))
    # mutter makes its virtual devices on their first event and drops that
    # event: a harmless motion and a Shift tap come first.
    notify("NotifyPointerMotionAbsolute", (stream, 0.0, 0.0), "(sdd)")
    notify("NotifyKeyboardKeycode", (42, True), "(ub)")
    notify("NotifyKeyboardKeycode", (42, False), "(ub)")
    print("node %d" % node[0], flush=True)
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move" and len(words) == 3:
            notify("NotifyPointerMotionAbsolute", (stream, float(words[1]), float(words[2])), "(sdd)")
        elif words[0] in ("press", "release") and len(words) == 2 and words[1] in BUTTONS:
            notify("NotifyPointerButton", (BUTTONS[words[1]], words[0] == "press"), "(ib)")
        elif words[0] == "key" and len(words) == 3 and words[2] in ("down", "up"):
            notify("NotifyKeyboardKeycode", (int(words[1]), words[2] == "down"), "(ub)")
        elif words[0] == "pause" and len(words) == 2:
            time.sleep(int(words[1]) / 1000)
        elif words[0] == "sync":
            # Every call above waited for mutter's answer.
            print("ok", flush=True)
        else:
            sys.exit("mutter_remote: cannot read %r" % line)
    call(rd_name, rd_path, session, "Stop")


main()
