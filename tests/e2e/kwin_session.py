#!/usr/bin/python3
"""KWin on Wayland for a test, through its D-Bus interfaces:
  kwin_session.py screenshot OUT.png   the screen as a PNG file (ScreenShot2,
      KWin started with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1): KWin writes
      the raw pixels into a pipe we hand it and answers their size and format
  kwin_session.py close PID FOLDER     a close request to the program's normal
      windows (not its menus), as a close box sends, by a script KWin runs
      (written into the folder)"""
import os
import struct
import sys
import threading
import time
import zlib

from gi.repository import Gio, GLib

# QImage formats KWin answers: RGB32, ARGB32 and ARGB32_Premultiplied, all
# four bytes a pixel, blue first in memory.
BGRA_FORMATS = (4, 5, 6)


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path + ".part", "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 1))
                  + chunk(b"IEND", b""))
    os.replace(path + ".part", path)


BUS = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args, reply, fds=None):
    return BUS.call_with_unix_fd_list_sync("org.kde.KWin", path, interface, method, args, GLib.VariantType(reply),
                                           Gio.DBusCallFlags.NONE, 10000, fds, None)[0].unpack()


def screenshot(out_path):
    read_end, write_end = os.pipe()
    data = bytearray()

    def drain():
        with os.fdopen(read_end, "rb") as pipe:
            while True:
                block = pipe.read(1 << 20)
                if not block:
                    return
                data.extend(block)
    # A daemon: a KWin that never writes must not keep us from exiting.
    reader = threading.Thread(target=drain, daemon=True)
    reader.start()
    fds = Gio.UnixFDList.new()
    fds.append(write_end)
    os.close(write_end)
    try:
        (info,) = call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
                       GLib.Variant("(a{sv}h)", ({"include-cursor": GLib.Variant("b", False)}, 0)), "(a{sv})", fds)
    finally:
        # The list holds its own copy of our end: once it is closed too, the
        # reader sees the end as soon as KWin has written and closed its copy.
        for fd in fds.steal_fds():
            os.close(fd)
    reader.join(10)
    width, height, stride, fmt = info["width"], info["height"], info["stride"], info["format"]
    if fmt not in BGRA_FORMATS or len(data) < stride * height:
        sys.exit("kwin_screenshot: got %d bytes of format %d for %dx%d" % (len(data), fmt, width, height))
    rows = []
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows.append(bytes(rgb))
    write_png(out_path, width, height, rows)


CLOSE_SCRIPT = """
(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(function (w) {
  if (w.pid == %d && w.normalWindow) w.closeWindow();
});
"""


def close(pid, folder):
    path = os.path.join(folder, "close-%d-%d.js" % (pid, time.monotonic_ns()))
    with open(path, "w") as script:
        script.write(CLOSE_SCRIPT % pid)
    (number,) = call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                     GLib.Variant("(ss)", (path, os.path.basename(path))), "(i)")
    # KWin 5 names a loaded script /<number>, KWin 6 /Scripting/Script<number>.
    for script_path in ("/Scripting/Script%d" % number, "/%d" % number):
        try:
            call(script_path, "org.kde.kwin.Script", "run", None, "()")
            return
        except GLib.Error:
            continue
    sys.exit("kwin_session: KWin runs no script %d" % number)


if sys.argv[1:2] == ["screenshot"] and len(sys.argv) == 3:
    screenshot(sys.argv[2])
elif sys.argv[1:2] == ["close"] and len(sys.argv) == 4:
    close(int(sys.argv[2]), sys.argv[3])
else:
    sys.exit("usage: kwin_session.py screenshot OUT.png | close PID FOLDER")
