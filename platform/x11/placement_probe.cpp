#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "platform/placement_probe.h"
#include "platform/x11_connection.h"
#include "platform/x11_hints.h"

// Two tiny windows asked at spots no window manager picks by itself, the
// second owned by the first as the game's panel and strips are: some
// compositors place the first window where it asks and every owned one at
// a spot of their own, or tile or centre them all.

namespace {

using Clock = std::chrono::steady_clock;

void PrepareProbe(QWidget& probe, const QPoint& at)
{
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setAttribute(Qt::WA_TransparentForMouseEvents);
    probe.setWindowOpacity(0.0);
    probe.setGeometry(QRect(at, QSize(2, 2)));
    // Fixed in size as the game's own windows are, so that a tiling window
    // manager floats the probes as it floats them, and answers for them.
    probe.setFixedSize(2, 2);
    probe.winId();
    // Nor should a taskbar show them for their moment.
    PrepareX11Show(&probe, true);
}

xcb_window_t RootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Without a window manager every window stands where it asks.  Any window
// manager, whether it speaks the desktop hints or not (twm, ratpoison),
// redirects the root's children to itself, which every client can read.
bool WindowManagerRuns(xcb_connection_t* c)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, RootOf(c)), nullptr);
    const bool runs = reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(reply);
    return runs;
}

// A Wayland compositor places XWayland's windows only after they are mapped.
// XWayland names itself by an extension only from version 23.1 on; every
// version names its outputs "XWAYLAND0", "XWAYLAND1" and so on.
bool IsXWayland(xcb_connection_t* c)
{
    static const char name[] = "XWAYLAND";
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    if (present)
        return true;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->name().startsWith(QLatin1String(name)); });
}

bool Exposed(const QWidget& probe)
{
    return probe.windowHandle() && probe.windowHandle()->isExposed();
}

// The probes are no game windows, so the record of where those stand knows
// nothing of them: the server is asked, once per look, only at start-up.
bool StandsAt(xcb_connection_t* c, const QWidget& probe, const QPoint& at)
{
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(probe.winId()), RootOf(c), 0, 0), nullptr);
    if (!reply)
        return false;
    // Qt's logical pixels are the server's divided by the whole scale factor.
    const qreal ratio = probe.devicePixelRatioF();
    const QPoint origin(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
    std::free(reply);
    return origin == at;
}

} // namespace

bool DesktopWindowManagerRuns()
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return false;
    const xcb_atom_t check = X11Atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, RootOf(c), check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return runs;
}

bool WindowSystemHonoursPlacement()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    xcb_connection_t* c = X11Connection();
    if (!screen || !c)
        return true;
    const bool xwayland = IsXWayland(c);
    if (!xwayland && !WindowManagerRuns(c))
        return true;
    // sway places a window 5 to 15 ms after it is exposed on an idle
    // machine: the rest is for a busy one.
    const auto settling = std::chrono::milliseconds(xwayland ? 200 : 0);
    const QRect area = screen->availableGeometry();
    const QPoint first = area.topLeft() + QPoint(area.width() / 5 + 3, area.height() / 6 + 5);
    const QPoint second = first + QPoint(61, 37);
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWidget owned(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    PrepareProbe(owner, first);
    PrepareProbe(owned, second);
    owned.windowHandle()->setTransientParent(owner.windowHandle());
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1500);
    // The owned probe is shown once its owner is on screen: weston 14 dies
    // now and then when a window is mapped owned by one it has not yet
    // framed.
    owner.show();
    while (Clock::now() < deadline && !Exposed(owner)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    owned.show();
    // A window manager places a window before it is exposed, a compositor
    // of XWayland windows only just after: the answer is no as soon as a
    // probe stands elsewhere once exposed, yes when both still stand where
    // asked then (under XWayland, a moment later).
    Clock::time_point settled = deadline;
    bool honoured = false;
    while (Clock::now() < std::min(deadline, settled)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (Exposed(owner) && Exposed(owned)) {
            honoured = StandsAt(c, owner, first) && StandsAt(c, owned, second);
            if (!honoured)
                break;
            if (settled == deadline)
                settled = Clock::now() + settling;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    owned.hide();
    owner.hide();
    return honoured;
}
