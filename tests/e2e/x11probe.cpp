// x11probe: a small Xlib tool that times a program's windows and looks at
// them from outside, for the performance harness and the end-to-end tests.
//
//   x11probe launch-mapped N [--timeout S] [--kill|--hold] -- CMD ARGS...
//   x11probe wait-pixel [--windows N] [--region X,Y,W,H]... [--timeout S]
//                       [--kill|--hold] -- CMD ARGS...
//   x11probe list PID
//   x11probe close WINDOW
//   x11probe pixel WINDOW X Y
//   x11probe count WINDOW R G B TOLERANCE
//
// Launching commands print "key value" lines (mapped_ms, pixel_ms, window,
// client_pid, pid) and exit 0; 3 means a time-out (the program is then
// ended), 2 a usage error. Times run from just before fork(), on the
// monotonic clock. pid is the launched command's, which is also its process
// group; client_pid is the one on its windows (they differ under a wrapper
// such as dbus-run-session). After the measurement the program is left
// running, ended (--kill), or awaited (--hold: stdout is closed, the probe
// waits for the program, ends its helpers and exits with its status).

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// Last: Xlibint.h (for the display's resource mask) defines min and max.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>  // the display's resource mask
#include <X11/Xutil.h>
#undef min
#undef max

namespace {

const int kExitTimeout = 3;
const int kExitUsage = 2;
const double kGrabPeriodMs = 2.0;

// What happens to the program once it has been measured.
enum class EAfter { Leave, Kill, Hold };

volatile sig_atomic_t g_launchedPid = 0;
volatile sig_atomic_t g_bTerminated = 0;

double NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Windows vanish while we look at them; a failed request is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

pid_t ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may hold spaces and parentheses: parse after the last ')'.
    size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2)
        return 0;
    return ppid;
}

// A wrapper (dbus-run-session, a shell) may own the game: its children count.
bool IsSelfOrDescendant(pid_t pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 32; ++depth) {
        if (pid == ancestor)
            return true;
        pid = ParentOf(pid);
    }
    return false;
}

struct CRegion {
    int x, y, w, h;
};

struct CWindowInfo {
    Window id;
    int x, y, w, h;
    bool overrideRedirect;
};

class CProbe {
public:
    CProbe()
    {
        XSetErrorHandler(IgnoreXError);
        m_pDisplay = XOpenDisplay(nullptr);
        if (!m_pDisplay)
            return;
        m_root = DefaultRootWindow(m_pDisplay);
        m_pidAtom = XInternAtom(m_pDisplay, "_NET_WM_PID", False);
        m_resourceMask = m_pDisplay->resource_mask;
    }
    ~CProbe()
    {
        if (m_pDisplay)
            XCloseDisplay(m_pDisplay);
    }
    bool IsOpen() const { return m_pDisplay != nullptr; }
    Display* Dpy() const { return m_pDisplay; }
    Window Root() const { return m_root; }

    pid_t PidOf(Window w) const
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(m_pDisplay, w, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success && data) {
            if (format == 32 && count == 1)
                pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return pid;
    }

    // Every resource of one X client shares the bits above the resource mask,
    // so a window without _NET_WM_PID (a popup menu, say) is still known by
    // its id once one window of the same client told us its pid.
    XID ClientBase(Window w) const { return w & ~m_resourceMask; }

    // The client window a root child stands for: itself, or under a
    // reparenting window manager the first descendant carrying _NET_WM_PID.
    Window ClientWindow(Window w, int depth = 2) const
    {
        if (PidOf(w) || depth == 0)
            return w;
        Window rootRet, parent, *children = nullptr;
        unsigned int n = 0;
        Window found = w;
        if (XQueryTree(m_pDisplay, w, &rootRet, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n && found == w; ++i) {
                Window c = ClientWindow(children[i], depth - 1);
                if (PidOf(c))
                    found = c;
            }
            if (children)
                XFree(children);
        }
        return found;
    }

    bool Geometry(Window w, CWindowInfo& info) const
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_pDisplay, w, &a))
            return false;
        Window child;
        int rx = 0, ry = 0;
        XTranslateCoordinates(m_pDisplay, w, m_root, 0, 0, &rx, &ry, &child);
        info = {w, rx, ry, a.width, a.height, a.override_redirect != 0};
        return a.map_state == IsViewable;
    }

    // Mapped top-level windows whose owner is pid or one of its descendants.
    std::vector<CWindowInfo> ListWindows(pid_t pid) const
    {
        std::vector<CWindowInfo> out;
        Window rootRet, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(m_pDisplay, m_root, &rootRet, &parent, &children, &n))
            return out;
        std::set<XID> bases;
        std::vector<Window> clients;
        for (unsigned int i = 0; i < n; ++i) {
            Window c = ClientWindow(children[i]);
            clients.push_back(c);
            pid_t owner = PidOf(c);
            if (owner && IsSelfOrDescendant(owner, pid))
                bases.insert(ClientBase(c));
        }
        for (Window c : clients) {
            CWindowInfo info;
            if (bases.count(ClientBase(c)) && Geometry(c, info))
                out.push_back(info);
        }
        if (children)
            XFree(children);
        return out;
    }

    bool ReadRgb(Window w, int x, int y, int& r, int& g, int& b) const
    {
        XImage* img = XGetImage(m_pDisplay, w, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!img)
            return false;
        SplitPixel(img, XGetPixel(img, 0, 0), r, g, b);
        XDestroyImage(img);
        return true;
    }

    static void SplitPixel(const XImage* img, unsigned long p, int& r, int& g, int& b)
    {
        r = Channel(p, img->red_mask);
        g = Channel(p, img->green_mask);
        b = Channel(p, img->blue_mask);
    }

private:
    static int Channel(unsigned long p, unsigned long mask)
    {
        if (!mask)
            return 0;
        int shift = __builtin_ctzl(mask);
        unsigned long v = (p & mask) >> shift;
        unsigned long max = mask >> shift;
        return static_cast<int>(v * 255 / max);
    }

    Display* m_pDisplay = nullptr;
    Window m_root = 0;
    Atom m_pidAtom = 0;
    XID m_resourceMask = 0;
};

// A tile face is a lit pink-to-lilac cushion: away from its number and its
// highlight every face pixel has red >= 129, red - green >= 24, green <= 143
// and blue >= 78 for all random colours the renderer can pick. The margins
// below leave room for the display's rounding and still refuse the start-up
// green (0,255,0), the cleared board (20,132,200), and any white, grey or
// black, whose red never exceeds its green by 16.
bool IsFacePixel(int r, int g, int b)
{
    return r >= 110 && r - g >= 16 && g <= 170 && b >= 50;
}

// The board is on screen when at least 90 % of every sampled block looks
// like a face: a few pixels may be off (a border shifting the client area).
bool RegionsShowFaces(const CProbe& probe, Window w, const std::vector<CRegion>& regions)
{
    for (const CRegion& reg : regions) {
        XImage* img = XGetImage(probe.Dpy(), w, reg.x, reg.y, reg.w, reg.h, AllPlanes, ZPixmap);
        if (!img)
            return false;
        int faces = 0;
        for (int y = 0; y < reg.h; ++y)
            for (int x = 0; x < reg.w; ++x) {
                int r, g, b;
                CProbe::SplitPixel(img, XGetPixel(img, x, y), r, g, b);
                faces += IsFacePixel(r, g, b);
            }
        XDestroyImage(img);
        if (faces * 10 < reg.w * reg.h * 9)
            return false;
    }
    return true;
}

struct COptions {
    int nWindows = 1;
    double timeoutS = 30.0;
    EAfter after = EAfter::Leave;
    std::vector<CRegion> regions;
    std::vector<char*> command;
};

// Watches the root window for the launched program's top-level windows.
class CLaunchWatch {
public:
    CLaunchWatch(CProbe& probe, pid_t pid) : m_probe(probe), m_pid(pid) {}

    // Reads every queued event; returns how many of the program's windows
    // have been mapped so far.
    int Pump()
    {
        Display* dpy = m_probe.Dpy();
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            double t = NowMs();
            if (ev.type == MapNotify && ev.xmap.event == m_probe.Root())
                OnMapped(m_probe.ClientWindow(ev.xmap.window), t);
            // Any change of the stacking, size or visibility may change
            // which window is the board.
            m_bLayoutChanged = true;
        }
        return static_cast<int>(m_mapTimes.size());
    }

    // The time the nth of the program's windows (counting from 1) was mapped.
    double NthMapTime(int n) const
    {
        std::vector<double> times;
        for (const auto& kv : m_mapTimes)
            times.push_back(kv.second);
        std::sort(times.begin(), times.end());
        return times.at(n - 1);
    }

    pid_t ClientPid() const { return m_clientPid; }

    // The program's largest mapped window: the board, which dwarfs the
    // panel and the strips. Looked up again only after the windows changed,
    // so polling the board costs the server one request per grab.
    Window LargestWindow()
    {
        if (!m_bLayoutChanged)
            return m_largest;
        m_bLayoutChanged = false;
        m_largest = 0;
        long bestArea = -1;
        for (Window w : m_mapped) {
            CWindowInfo info;
            if (m_probe.Geometry(w, info) && long(info.w) * info.h > bestArea) {
                m_largest = w;
                bestArea = long(info.w) * info.h;
            }
        }
        return m_largest;
    }

private:
    void OnMapped(Window w, double t)
    {
        pid_t owner = m_probe.PidOf(w);
        if (owner && IsSelfOrDescendant(owner, m_pid)) {
            if (!m_clientPid)
                m_clientPid = owner;
            m_bases.insert(m_probe.ClientBase(w));
        }
        m_pending[w] = t;
        // A window seen before its client's pid was known is claimed now.
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (m_bases.count(m_probe.ClientBase(it->first))) {
                m_mapTimes.emplace(it->first, it->second);
                m_mapped.insert(it->first);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }

    CProbe& m_probe;
    pid_t m_pid;
    pid_t m_clientPid = 0;
    std::set<XID> m_bases;
    std::map<Window, double> m_pending;
    std::map<Window, double> m_mapTimes;
    std::set<Window> m_mapped;
    Window m_largest = 0;
    bool m_bLayoutChanged = false;
};

void WaitForEvents(Display* dpy, double ms)
{
    if (XPending(dpy))
        return;
    pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&pfd, 1, std::max(0, static_cast<int>(ms)));
}

pid_t Launch(std::vector<char*>& command, int xConnection)
{
    command.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Own process group, so --kill ends a wrapper and its children alike.
        setpgid(0, 0);
        close(xConnection);
        // Our stdout carries only our own "key value" lines.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command.data());
        std::perror(command[0]);
        _exit(127);
    }
    if (pid > 0)
        setpgid(pid, pid);
    return pid;
}

// Ends what is left of the program's process group and reaps it all: as
// subreaper we also inherit the helpers a wrapper leaves behind.
void EndGroup(pid_t pgid)
{
    kill(-pgid, SIGTERM);
    for (int i = 0; i < 400; ++i) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (kill(-pgid, 0) != 0)
            return;
        if (i == 200)
            kill(-pgid, SIGKILL);
        usleep(10000);
    }
}

// The program's own exit status, or 128 + the signal that ended it.
int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    EndGroup(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Our own end (the harness cleaning up) ends the program with us.
void ForwardTermination(int)
{
    if (g_launchedPid > 0)
        kill(-g_launchedPid, SIGTERM);
    g_bTerminated = 1;
}

// launch-mapped and wait-pixel: one loop, the pixel test only when asked.
int RunLaunch(const COptions& opt, bool bWantPixel)
{
    CProbe probe;
    if (!probe.IsOpen()) {
        std::fprintf(stderr, "x11probe: cannot open display\n");
        return 1;
    }
    // Select before the fork, so no MapNotify can slip past us.
    XSelectInput(probe.Dpy(), probe.Root(), SubstructureNotifyMask);
    XSync(probe.Dpy(), False);

    std::vector<char*> command = opt.command;
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = ForwardTermination;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &sa, nullptr);

    double t0 = NowMs();
    pid_t pid = Launch(command, ConnectionNumber(probe.Dpy()));
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    g_launchedPid = pid;
    CLaunchWatch watch(probe, pid);
    double deadline = t0 + opt.timeoutS * 1000.0;
    double mappedMs = -1, pixelMs = -1, lastGrab = 0;
    Window board = 0;
    while (NowMs() < deadline && !g_bTerminated) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "x11probe: %s ended before it was measured\n", command[0]);
            EndGroup(pid);
            return 1;
        }
        int mapped = watch.Pump();
        if (mappedMs < 0 && mapped >= opt.nWindows)
            mappedMs = watch.NthMapTime(opt.nWindows) - t0;
        if (bWantPixel && mapped > 0 && NowMs() - lastGrab >= kGrabPeriodMs) {
            lastGrab = NowMs();
            board = watch.LargestWindow();
            if (board && RegionsShowFaces(probe, board, opt.regions))
                pixelMs = NowMs() - t0;
        }
        if (mappedMs >= 0 && (!bWantPixel || pixelMs >= 0))
            break;
        WaitForEvents(probe.Dpy(), bWantPixel ? kGrabPeriodMs : 50.0);
    }
    if (mappedMs >= 0)
        std::printf("mapped_ms %.1f\n", mappedMs);
    if (pixelMs >= 0)
        std::printf("pixel_ms %.1f\nwindow 0x%lx\n", pixelMs, board);
    std::printf("client_pid %d\npid %d\n", static_cast<int>(watch.ClientPid()),
                static_cast<int>(pid));
    std::fflush(stdout);
    bool bDone = mappedMs >= 0 && (!bWantPixel || pixelMs >= 0);
    if (!bDone) {
        std::fprintf(stderr, "x11probe: timed out with %d window(s) mapped\n", watch.Pump());
        EndGroup(pid);
        return kExitTimeout;
    }
    switch (opt.after) {
    case EAfter::Kill:
        EndGroup(pid);
        return 0;
    case EAfter::Hold:
        // Closing stdout tells a reader that the measurement is complete.
        std::fclose(stdout);
        return WaitForExit(pid);
    case EAfter::Leave:
        break;
    }
    return 0;
}

bool ParseRegion(const char* text, CRegion& reg)
{
    return std::sscanf(text, "%d,%d,%d,%d", &reg.x, &reg.y, &reg.w, &reg.h) == 4 && reg.w > 0 &&
           reg.h > 0;
}

bool ParseLaunchOptions(int argc, char** argv, int first, COptions& opt)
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
                 "       x11probe close WINDOW\n"
                 "       x11probe pixel WINDOW X Y\n"
                 "       x11probe count WINDOW R G B TOLERANCE\n");
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    std::string cmd = argv[1];
    COptions opt;
    if (cmd == "launch-mapped" && argc > 2) {
        opt.nWindows = std::atoi(argv[2]);
        return ParseLaunchOptions(argc, argv, 3, opt) ? RunLaunch(opt, false) : Usage();
    }
    if (cmd == "wait-pixel") {
        if (!ParseLaunchOptions(argc, argv, 2, opt))
            return Usage();
        // Tiles 1 and 2 of the solved board, left of their numbers and below
        // the highlight; a border of a few pixels still leaves them on the faces.
        if (opt.regions.empty())
            opt.regions = {{4, 24, 8, 12}, {54, 24, 8, 12}};
        return RunLaunch(opt, true);
    }
    if (cmd == "list" && argc == 3)
        return RunList(std::atoi(argv[2]));
    if (cmd == "close" && argc == 3)
        return RunClose(std::strtoul(argv[2], nullptr, 0));
    if (cmd == "pixel" && argc == 5)
        return RunPixel(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]));
    if (cmd == "count" && argc == 7)
        return RunCount(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]), std::atoi(argv[6]));
    return Usage();
}
