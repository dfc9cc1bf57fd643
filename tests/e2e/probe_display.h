// The X display as x11probe sees it: which top-level windows belong to a
// program, where they are, and what colour their pixels are.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <vector>

double NowMs();

// A wrapper (dbus-run-session, a shell) may own the game: its children count.
bool IsSelfOrDescendant(pid_t pid, pid_t ancestor);

// A rectangle: a part of a window, or of the screen.
struct CRegion {
    int x, y, w, h;
};

struct CWindowInfo {
    Window id;
    int x, y, w, h;  // x and y on the screen
    bool overrideRedirect;
};

class CProbe {
public:
    CProbe();
    ~CProbe();
    CProbe(const CProbe&) = delete;
    CProbe& operator=(const CProbe&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }
    Display* Dpy() const { return m_pDisplay; }
    Window Root() const { return m_root; }

    // _NET_WM_PID of the window, 0 when it has none.
    pid_t PidOf(Window w) const;

    // Every resource of one X client shares the bits above the resource mask,
    // so a window without _NET_WM_PID (a popup menu, say) is still known by
    // its id once one window of the same client told us its pid.
    XID ClientBase(Window w) const { return w & ~m_resourceMask; }

    // The client window a root child stands for: itself, or under a
    // reparenting window manager the first descendant carrying _NET_WM_PID.
    Window ClientWindow(Window w, int depth = 2) const;

    // Fills info; true when the window is mapped and viewable.
    bool Geometry(Window w, CWindowInfo& info) const;

    // Mapped top-level windows whose owner is pid or one of its descendants.
    std::vector<CWindowInfo> ListWindows(pid_t pid) const;

    bool ReadRgb(Window w, int x, int y, int& r, int& g, int& b) const;
    static void SplitPixel(const XImage* img, unsigned long p, int& r, int& g, int& b);

private:
    Display* m_pDisplay = nullptr;
    Window m_root = 0;
    Atom m_pidAtom = 0;
    XID m_resourceMask = 0;
};
