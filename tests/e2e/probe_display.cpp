/*
 * This code finds the windows of a process tree on an X display and reads their place and pixel
 * colours. ListWindows ties the parts together: ClientWindow looks beneath window manager frames,
 * PidOf and IsSelfOrDescendant decide ownership through /proc, and Geometry drops what is not
 * viewable. The methods that query X need an open display, so IsOpen has to be checked after
 * construction.
 */
#include "probe_display.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

// Last: Xlibint.h (for the display's resource mask) defines min and max.
#include <X11/Xatom.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#undef min
#undef max

namespace {

// Windows vanish while we look at them; a failed request is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Returns 0 when the process is gone or its line can't be parsed, which ends the walk in
// IsSelfOrDescendant. For "42 (a) b) S 7" the scan starts after the second parenthesis and yields
// 7.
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

// Scales one colour field to 0..255. With mask 0xF800 the shift is 11 and the maximum 31, so a
// field of 16 gives 16 * 255 / 31 = 131.
int Channel(unsigned long p, unsigned long mask)
{
    // An empty mask has no lowest set bit to count and would make the division below one by zero.
    if (!mask)
        return 0;
    int shift = __builtin_ctzl(mask);
    unsigned long v = (p & mask) >> shift;
    unsigned long max = mask >> shift;
    return static_cast<int>(v * 255 / max);
}

}  // namespace

// The monotonic clock ignores changes to the system time, so only differences between two results
// mean anything.
double NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

bool IsSelfOrDescendant(pid_t pid, pid_t ancestor)
{
    // Bounds the climb to 32 processes; pid 1 and a failed lookup's 0 end it sooner.
    for (int depth = 0; pid > 1 && depth < 32; ++depth) {
        if (pid == ancestor)
            return true;
        pid = ParentOf(pid);
    }
    return false;
}

CProbe::CProbe()
{
    // Xlib's default handler ends the process on a protocol error. The handler is process-wide,
    // not tied to this display.
    XSetErrorHandler(IgnoreXError);
    m_pDisplay = XOpenDisplay(nullptr);
    if (!m_pDisplay)
        return;
    m_root = DefaultRootWindow(m_pDisplay);
    m_pidAtom = XInternAtom(m_pDisplay, "_NET_WM_PID", False);
    m_resourceMask = m_pDisplay->resource_mask;
}

CProbe::~CProbe()
{
    if (m_pDisplay)
        XCloseDisplay(m_pDisplay);
}

pid_t CProbe::PidOf(Window w) const
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(m_pDisplay, w, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data) {
        // Xlib hands back format 32 data as an array of longs, even where a long has 64 bits,
        // hence the cast.
        if (format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

Window CProbe::ClientWindow(Window w, int depth) const
{
    if (PidOf(w) || depth == 0)
        return w;
    Window rootRet, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = w;
    if (XQueryTree(m_pDisplay, w, &rootRet, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && found == w; ++i) {
            Window c = ClientWindow(children[i], depth - 1);
            // The recursive call returns its own argument when it finds nothing, so the pid has to
            // be checked again before the search stops.
            if (PidOf(c))
                found = c;
        }
        if (children)
            XFree(children);
    }
    return found;
}

bool CProbe::Geometry(Window w, CWindowInfo& info) const
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(m_pDisplay, w, &a))
        return false;
    Window child;
    int rx = 0, ry = 0;
    // The attributes give a position relative to the parent, which may be a frame; translating the
    // window's own origin gives screen coordinates.
    XTranslateCoordinates(m_pDisplay, w, m_root, 0, 0, &rx, &ry, &child);
    info = {w, rx, ry, a.width, a.height, a.override_redirect != 0};
    return a.map_state == IsViewable;
}

std::vector<CWindowInfo> CProbe::ListWindows(pid_t pid) const
{
    std::vector<CWindowInfo> out;
    Window rootRet, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(m_pDisplay, m_root, &rootRet, &parent, &children, &n))
        return out;
    // Two passes are needed because a window without a pid can come before the one that identifies
    // its client. With a resource mask of 0x1fffff, ids 0x2a00007 and 0x2a00011 share base
    // 0x2a00000.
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

// x and y count from the window's own corner. On failure r, g and b keep their old values.
bool CProbe::ReadRgb(Window w, int x, int y, int& r, int& g, int& b) const
{
    XImage* img = XGetImage(m_pDisplay, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return false;
    SplitPixel(img, XGetPixel(img, 0, 0), r, g, b);
    XDestroyImage(img);
    return true;
}

void CProbe::SplitPixel(const XImage* img, unsigned long p, int& r, int& g, int& b)
{
    r = Channel(p, img->red_mask);
    g = Channel(p, img->green_mask);
    b = Channel(p, img->blue_mask);
}
