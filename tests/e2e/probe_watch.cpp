#include "probe_watch.h"

#include "probe_display.h"

#include <sys/select.h>
#include <unistd.h>

#include <cstring>

#include <cstdio>

namespace {

// Waits for the connection to have something to read, until the end time;
// false once it is past.
bool WaitReadable(Display* dpy, double endMs)
{
    const double left = endMs - NowMs();
    if (left <= 0)
        return false;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(dpy), &fds);
    timeval tv{static_cast<long>(left / 1000), static_cast<long>(static_cast<long>(left) % 1000 * 1000)};
    select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv);
    return true;
}

}  // namespace

int RunWatchRoot(double seconds)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    Display* dpy = probe.Dpy();
    XSelectInput(dpy, probe.Root(), SubstructureNotifyMask);
    XSync(dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const double end = NowMs() + seconds * 1000.0;
    for (;;) {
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
        if (!WaitReadable(dpy, end))
            return 0;
    }
}

int RunPing(unsigned long window, double seconds)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    Display* dpy = probe.Dpy();
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(dpy, "_NET_WM_PING", False);
    // The answer comes back whole: this stamp tells ours from a window
    // manager's pings of the same window.
    const long stamp = (static_cast<long>(getpid()) & 0x7ffff) << 12 | (static_cast<long>(NowMs()) & 0xfff);
    // The answer goes to the root window for whoever selects either kind
    // of structure events there (toolkits differ in which they name).
    XSelectInput(dpy, probe.Root(), StructureNotifyMask | SubstructureNotifyMask);
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(ping);
    ev.xclient.data.l[1] = stamp;
    ev.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(dpy, window, False, NoEventMask, &ev);
    XSync(dpy, False);
    const double end = NowMs() + seconds * 1000.0;
    do {
        while (XPending(dpy)) {
            XNextEvent(dpy, &ev);
            if (ev.type == ClientMessage && ev.xclient.message_type == protocols &&
                static_cast<Atom>(ev.xclient.data.l[0]) == ping && ev.xclient.data.l[1] == stamp)
                return 0;
        }
    } while (WaitReadable(dpy, end));
    return 3;
}
