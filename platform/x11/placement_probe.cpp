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

xcb_window_t RootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

void PrepareProbe(QWidget& probe, const QPoint& at)
{
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setAttribute(Qt::WA_TransparentForMouseEvents);
    probe.setWindowOpacity(0.0);
    probe.setGeometry(QRect(at, QSize(2, 2)));
    // Fixed in size as the game's own windows are, so that a tiling window
    // manager floats the probes as it floats them, and answers for them.
    probe.setFixedSize(2, 2);
    // Nor should a taskbar show them for their moment.
    PrepareX11Show(&probe, true);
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

// Straight to the server: the toolkit may believe the probe already there.
void AskAgain(xcb_connection_t* c, const QWidget& probe, const QPoint& at)
{
    const qreal ratio = probe.devicePixelRatioF();
    const uint32_t values[] = {static_cast<uint32_t>(qRound(at.x() * ratio)),
                               static_cast<uint32_t>(qRound(at.y() * ratio))};
    xcb_configure_window(c, static_cast<xcb_window_t>(probe.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         values);
    xcb_flush(c);
}

// How long a look must hold before it is the answer.  A compositor of
// XWayland windows places them only just after they are exposed (sway 5 to
// 15 ms after on an idle machine; the rest is for a busy one), so a probe
// seen elsewhere is the answer at once.  An X11 window manager places a
// window before it is exposed, but may pass through another spot on the way
// (KWin maps the frame at (0, 0) first) or put its frame, not the window,
// where asked (i3): a probe seen elsewhere is asked once more, and only one
// that stays elsewhere is a no.
struct CPatience
{
    std::chrono::milliseconds placed;
    std::chrono::milliseconds elsewhere;
};

} // namespace

bool WindowSystemHonoursPlacement()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    xcb_connection_t* c = X11Connection();
    if (!screen || !c)
        return true;
    const bool xwayland = IsXWayland(c);
    if (!xwayland && !WindowManagerRuns(c))
        return true;
    const CPatience patience = xwayland ? CPatience{std::chrono::milliseconds(200), std::chrono::milliseconds(0)}
                                        : CPatience{std::chrono::milliseconds(0), std::chrono::milliseconds(300)};
    const QRect area = screen->availableGeometry();
    const QPoint first = area.topLeft() + QPoint(area.width() / 5 + 3, area.height() / 6 + 5);
    const QPoint second = first + QPoint(61, 37);
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWidget owned(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    PrepareProbe(owner, first);
    PrepareProbe(owned, second);
    owned.windowHandle()->setTransientParent(owner.windowHandle());
    owner.show();
    owned.show();
    // Until a look has held for its patience; a window system that never
    // exposes the probes gets the one window, which needs no placing.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1500);
    bool placed = false;
    bool answered = false;
    bool askedAgain = false;
    Clock::time_point since;
    while (!answered && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // KWin leaves a program's owned window unmapped while none of the
        // program's windows is active: under X11 only the owner must be
        // exposed, and the owned one is judged where it stands then.
        if (Exposed(owner) && (Exposed(owned) || !xwayland)) {
            const bool inPlace = StandsAt(c, owner, first) && StandsAt(c, owned, second);
            if (inPlace != placed || since == Clock::time_point())
                since = Clock::now();
            placed = inPlace;
            answered = Clock::now() - since >= (placed ? patience.placed : patience.elsewhere);
            if (!placed && !answered && !askedAgain) {
                AskAgain(c, owner, first);
                AskAgain(c, owned, second);
                askedAgain = true;
            }
        }
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    owned.hide();
    owner.hide();
    return answered && placed;
}
