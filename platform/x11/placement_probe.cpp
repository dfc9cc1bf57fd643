#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <thread>

#include <QAbstractNativeEventFilter>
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
// The request's sequence number, which the window manager's answer carries.
uint16_t AskAgain(xcb_connection_t* c, const QWidget& probe, const QPoint& at)
{
    const qreal ratio = probe.devicePixelRatioF();
    const uint32_t values[] = {static_cast<uint32_t>(qRound(at.x() * ratio)),
                               static_cast<uint32_t>(qRound(at.y() * ratio))};
    const xcb_void_cookie_t cookie = xcb_configure_window(c, static_cast<xcb_window_t>(probe.winId()),
                                                          XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
    return static_cast<uint16_t>(cookie.sequence);
}

// The window manager's answer to a request to move a window: a configure
// notification, real or its own (it must send one even when it refuses),
// that the server made after the request.
class CAnswerWatch : public QAbstractNativeEventFilter
{
public:
    CAnswerWatch(xcb_window_t window, uint16_t sequence) : m_window(window), m_sequence(sequence)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CAnswerWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    CAnswerWatch(const CAnswerWatch&) = delete;
    CAnswerWatch& operator=(const CAnswerWatch&) = delete;

    bool Answered() const { return m_bAnswered; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        // Sequence numbers are 16 bits on the wire: "at or after" modulo that.
        const bool after = static_cast<uint16_t>(configure->sequence - m_sequence) < 0x8000;
        if (configure->window == m_window && after)
            m_bAnswered = true;
        return false;
    }

private:
    xcb_window_t m_window;
    uint16_t m_sequence;
    bool m_bAnswered = false;
};

// Under XWayland the compositor places a window only just after it is
// exposed (sway 5 to 15 ms after on an idle machine; the rest is for a busy
// one): a probe seen elsewhere is the answer no at once, and one seen in
// place must stay there a while.
constexpr std::chrono::milliseconds kXWaylandPatience(200);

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
    // An X11 window manager places a window before it is exposed, but may
    // pass through another spot on the way (KWin maps the frame at (0, 0)
    // first) or put its frame, not the window, where asked (i3): a probe
    // seen elsewhere is asked once more, and the first look after the
    // window manager has answered that is the answer.  However busy the
    // machine, the answer is about what the window manager did.  A window
    // system that never exposes the probes, or never answers the second
    // asking, gets the one window, which needs no placing.
    std::unique_ptr<CAnswerWatch> answer;
    Clock::time_point placedSince;
    bool placed = false;
    // One look: true once it is the answer.
    const auto look = [&] {
        // KWin leaves a program's owned window unmapped while none of the
        // program's windows is active: under X11 only the owner must be
        // exposed, and the owned one is judged where it stands then.
        if (!Exposed(owner) || !(Exposed(owned) || !xwayland) || (answer && !answer->Answered()))
            return false;
        const bool inPlace = StandsAt(c, owner, first) && StandsAt(c, owned, second);
        if (inPlace && !placed)
            placedSince = Clock::now();
        placed = inPlace;
        if (xwayland)
            return !placed || Clock::now() - placedSince >= kXWaylandPatience;
        if (placed || answer)
            return true;
        AskAgain(c, owned, second);
        answer = std::make_unique<CAnswerWatch>(static_cast<xcb_window_t>(owner.winId()), AskAgain(c, owner, first));
        return false;
    };
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1500);
    bool answered = false;
    while (!answered && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        answered = look();
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    owned.hide();
    owner.hide();
    return answered && placed;
}
