// x11probe: a small Xlib tool that times a program's windows and looks at
// them from outside, for the performance harness and the end-to-end tests.
//
//   x11probe launch-mapped N [--timeout S] [--kill|--hold] -- CMD ARGS...
//   x11probe wait-pixel [--windows N] [--region X,Y,W,H]... [--timeout S]
//                       [--kill|--hold] -- CMD ARGS...
//   x11probe list PID
//   x11probe shape WINDOW              (the window's shape: "x y w h" on the screen per line)
//   x11probe pointer LINE...            (move X Y, press|release left|right, pause MS; see probe_pointer.h)
//   x11probe close WINDOW
//   x11probe icon WINDOW REF.png       (pixels of the window's icon that differ from REF)
//   x11probe pixel WINDOW X Y
//   x11probe count WINDOW R G B TOLERANCE
//   x11probe grab WINDOW|root OUT.png
//   x11probe catch-solved SECONDS PID OUT   (the screen with the solved board's marquee)
//   x11probe crop IN.png OUT.png X Y W H
//   x11probe differ A.png B.png        (pixels that differ)
//   x11probe red IN.png [X Y W H]      (pixels of the marquee's red)
//   x11probe rgb IN.png X Y
//   x11probe double IN.png OUT.png     (every pixel as two by two)
//   x11probe colours IN.png            (#RRGGBB of each colour, sorted)
//   x11probe size IN.png               (WxH)
//   x11probe cells IN.png COLS ROWS    ("col row r g b": mean of each cell)
//   x11probe footprint [--tolerance N] [--ignore X Y W H]... SHOT DESKTOP [X Y W H]...  (see probe_footprint.h)
//   x11probe watch-root SECONDS
//   x11probe ping WINDOW SECONDS       (0 once the window's client has answered _NET_WM_PING)
//
// The game is one shaped window; its board, panel and strips are areas of
// it (probe_areas.h).  wait-pixel's regions lie in the largest area of the
// largest window: the game's board, a peer's whole window.
//
// Launching commands print "key value" lines (mapped_ms, pixel_ms, window,
// client_pid, pid) and exit 0; 3 means a time-out (the program is then
// ended), 2 a usage error. Times run from just before fork(), on the
// monotonic clock. pid is the launched command's, which is also its process
// group; client_pid is the one on its windows (they differ under a wrapper
// such as dbus-run-session). After the measurement the program is left
// running, ended (--kill), or awaited (--hold: stdout is closed, the probe
// waits for the program, ends its helpers and exits with its status).

#include "probe_areas.h"
#include "probe_footprint.h"
#include "probe_icon.h"
#include "probe_launch.h"
#include "probe_pointer.h"
#include "probe_picture.h"
#include "probe_watch.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kExitUsage = 2;

bool ParseRegion(const char* text, CRegion& reg)
{
    return std::sscanf(text, "%d,%d,%d,%d", &reg.x, &reg.y, &reg.w, &reg.h) == 4 && reg.w > 0 &&
           reg.h > 0;
}

bool ParseLaunchOptions(int argc, char** argv, int first, CLaunchOptions& opt)
{
    int i = first;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        std::string a = argv[i];
        bool bHasValue = i + 1 < argc;
        if (a == "--kill") {
            opt.after = EAfter::Kill;
        } else if (a == "--hold") {
            opt.after = EAfter::Hold;
        } else if (a == "--timeout" && bHasValue) {
            opt.timeoutS = std::atof(argv[++i]);
        } else if (a == "--windows" && bHasValue) {
            opt.nWindows = std::atoi(argv[++i]);
        } else if (a == "--region" && bHasValue) {
            CRegion reg;
            if (!ParseRegion(argv[++i], reg))
                return false;
            opt.regions.push_back(reg);
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i)
        opt.command.push_back(argv[i]);
    return !opt.command.empty() && opt.nWindows > 0 && opt.timeoutS > 0;
}

int RunList(pid_t pid)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    for (const CWindowInfo& w : probe.ListWindows(pid))
        std::printf("0x%lx %d %d %d %d %s\n", w.id, w.x, w.y, w.w, w.h,
                    w.overrideRedirect ? "override" : "managed");
    return 0;
}

// The window manager's close request: what a close box would send.
int RunClose(Window w)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    Display* dpy = probe.Dpy();
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XSync(dpy, False);
    return 0;
}

int RunPixel(Window w, int x, int y)
{
    CProbe probe;
    int r, g, b;
    if (!probe.IsOpen() || !probe.ReadRgb(w, x, y, r, g, b))
        return 1;
    std::printf("%d %d %d\n", r, g, b);
    return 0;
}

// How many pixels of the window lie within tolerance of (r, g, b) in every
// channel: "is the marquee's red band showing", "is the board still green".
int RunCount(Window w, int r, int g, int b, int tolerance)
{
    CProbe probe;
    CWindowInfo info;
    if (!probe.IsOpen() || !probe.Geometry(w, info))
        return 1;
    XImage* img = XGetImage(probe.Dpy(), w, 0, 0, info.w, info.h, AllPlanes, ZPixmap);
    if (!img)
        return 1;
    long count = 0;
    for (int y = 0; y < info.h; ++y)
        for (int x = 0; x < info.w; ++x) {
            int pr, pg, pb;
            CProbe::SplitPixel(img, XGetPixel(img, x, y), pr, pg, pb);
            count += std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance &&
                     std::abs(pb - b) <= tolerance;
        }
    XDestroyImage(img);
    std::printf("%ld\n", count);
    return 0;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: x11probe launch-mapped N [--timeout S] [--kill|--hold] -- CMD ARGS...\n"
                 "       x11probe wait-pixel [--windows N] [--region X,Y,W,H]... [--timeout S]"
                 " [--kill|--hold] -- CMD ARGS...\n"
                 "       x11probe list PID\n"
                 "       x11probe shape WINDOW\n"
                 "       x11probe close WINDOW\n"
                 "       x11probe icon WINDOW REF.png\n"
                 "       x11probe pixel WINDOW X Y\n"
                 "       x11probe count WINDOW R G B TOLERANCE\n"
                 "       x11probe footprint [--tolerance N] [--ignore X Y W H]... SHOT.png DESKTOP.png [X Y W H]...\n"
                 "       x11probe watch-root SECONDS\n"
                 "       x11probe ping WINDOW SECONDS\n"
                 "       x11probe grab|catch-solved|crop|differ|red|rgb|double|colours|size|cells ..."
                 " (pictures, see the source)\n");
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    std::string cmd = argv[1];
    CLaunchOptions opt;
    if (cmd == "launch-mapped" && argc > 2) {
        opt.nWindows = std::atoi(argv[2]);
        return ParseLaunchOptions(argc, argv, 3, opt) ? RunLaunch(opt) : Usage();
    }
    if (cmd == "wait-pixel") {
        if (!ParseLaunchOptions(argc, argv, 2, opt))
            return Usage();
        opt.bWantFaces = true;
        if (opt.regions.empty())
            opt.regions = DefaultFaceRegions();
        return RunLaunch(opt);
    }
    if (cmd == "list" && argc == 3)
        return RunList(std::atoi(argv[2]));
    if (cmd == "shape" && argc == 3)
        return RunShape(std::strtoul(argv[2], nullptr, 0));
    if (cmd == "icon" && argc == 4)
        return RunIcon(std::strtoul(argv[2], nullptr, 0), argv[3]);
    if (cmd == "pointer")
        return RunPointer(argc - 2, argv + 2);
    if (cmd == "close" && argc == 3)
        return RunClose(std::strtoul(argv[2], nullptr, 0));
    if (cmd == "pixel" && argc == 5)
        return RunPixel(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]));
    if (cmd == "count" && argc == 7)
        return RunCount(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]), std::atoi(argv[6]));
    if (cmd == "watch-root" && argc == 3)
        return RunWatchRoot(std::atof(argv[2]));
    if (cmd == "ping" && argc == 4)
        return RunPing(std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
    const int status = cmd == "footprint" ? RunFootprintCommand(argc, argv) : RunPictureCommand(argc, argv);
    return status >= 0 ? status : Usage();
}
