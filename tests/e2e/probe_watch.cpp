/*
 * Logs root-window events by alternating two steps until a deadline: drain and print what Xlib has
 * queued, then sleep in select() on the connection until more arrives or the time runs out.
 */
#include "probe_watch.h"

#include "probe_display.h"

#include <sys/select.h>

#include <cstdio>

int RunWatchRoot(double seconds)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    Display* dpy = probe.Dpy();
    XSelectInput(dpy, probe.Root(), SubstructureNotifyMask);
    // The round trip makes the selection take effect at the server before "ready" is printed;
    // otherwise a program started on that word could map windows unseen.
    XSync(dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const double end = NowMs() + seconds * 1000.0;
    for (;;) {
        // Must run dry before select(): events Xlib has already read into its queue no longer make
        // the socket readable.
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            // Geometry comes from the events themselves: asking the server at
            // a MapNotify would already see a move that followed it.
            switch (ev.type) {
            case CreateNotify:
                std::printf("create 0x%lx %d %d %d %d\n", ev.xcreatewindow.window, ev.xcreatewindow.x,
                            ev.xcreatewindow.y, ev.xcreatewindow.width, ev.xcreatewindow.height);
                break;
            case ConfigureNotify:
                std::printf("configure 0x%lx %d %d %d %d\n", ev.xconfigure.window, ev.xconfigure.x,
                            ev.xconfigure.y, ev.xconfigure.width, ev.xconfigure.height);
                break;
            case MapNotify:
                std::printf("map 0x%lx\n", ev.xmap.window);
                break;
            case UnmapNotify:
                std::printf("unmap 0x%lx\n", ev.xunmap.window);
                break;
            default:
                break;
            }
        }
        std::fflush(stdout);
        const double left = end - NowMs();
        if (left <= 0)
            return 0;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        // 1234.5 ms left gives 1 s and 234000 us; below 1 ms the wait is zero and the loop spins
        // to the deadline.
        timeval tv{static_cast<long>(left / 1000), static_cast<long>(static_cast<long>(left) % 1000 * 1000)};
        select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv);
    }
}
