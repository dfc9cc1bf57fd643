#include "platform/x11_geometry.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "platform/cluster_scale.h"
#include "platform/x11_connection.h"

namespace {

// A window manager that never reports a request must not make the list grow.
constexpr size_t kMaxAsked = 32;

std::unordered_map<xcb_window_t, CServerPlace>& Places()
{
    static std::unordered_map<xcb_window_t, CServerPlace> places;
    return places;
}

// The top-level widgets whose places are kept; a deleted one drops out.
std::vector<QPointer<QWidget>>& WatchedFrames()
{
    static std::vector<QPointer<QWidget>> frames;
    return frames;
}

QWidget* FrameOfWindow(xcb_window_t w)
{
    auto& frames = WatchedFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), nullptr), frames.end());
    for (QWidget* frame : frames)
        if (frame->internalWinId() == w)
            return frame;
    return nullptr;
}

// Asks the server for a window's geometry, in server pixels.
void Request(xcb_window_t w, const QRect& native)
{
    xcb_connection_t* c = X11Connection();
    const uint32_t values[] = {static_cast<uint32_t>(native.x()), static_cast<uint32_t>(native.y()),
                               static_cast<uint32_t>(native.width()), static_cast<uint32_t>(native.height())};
    xcb_configure_window(c, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

constexpr std::chrono::seconds kRoundingLife{1};

// A report of the toolkit's rounded request (a window manager may have moved
// it along the other axis) is not where the window will stand: the
// program's exact request follows.  Reports come in the order of the
// requests, so the report of a pair's rounded request ends it and the older
// ones; one that never comes is forgotten after a second.
QRect PlaceOfRounded(CServerPlace& place, QRect at, std::chrono::steady_clock::time_point now)
{
    auto& pairs = place.rounded;
    while (!pairs.empty() && now - pairs.front().since > kRoundingLife)
        pairs.pop_front();
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        const bool bX = it->toolkits.x() != it->exact.x() && at.x() == it->toolkits.x();
        const bool bY = it->toolkits.y() != it->exact.y() && at.y() == it->toolkits.y();
        if (!bX && !bY)
            continue;
        at.moveTo(bX ? it->exact.x() : at.x(), bY ? it->exact.y() : at.y());
        pairs.erase(pairs.begin(), it + 1);
        break;
    }
    return at;
}

void (*g_movedHandler)(QWidget*) = nullptr;

// The handler runs from the event loop, not inside the filter: it may move
// windows, which the toolkit must not be asked to do in mid-event.
void TellMoved(QWidget* frame)
{
    if (!g_movedHandler)
        return;
    QPointer<QWidget> guard(frame);
    QMetaObject::invokeMethod(
        frame,
        [guard] {
            if (guard && g_movedHandler)
                g_movedHandler(guard);
        },
        Qt::QueuedConnection);
}

// Keeps the records from the notifications the server sends for the game's
// top-level windows.  The toolkit would ask the server where a window stands
// at each real notification and then for its frame margins; one that only
// confirms what the game asked for is taken here and goes no further, one
// that says something new reaches the toolkit in root coordinates.
class CGeometryFilter : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
            return OnConfigure(reinterpret_cast<xcb_configure_notify_event_t*>(event),
                               (event->response_type & 0x80) != 0);
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (e->event == e->window && FrameOfWindow(e->window))
                Places()[e->window].bReparented = e->parent != Root();
            return false;
        }
        case XCB_DESTROY_NOTIFY:
            Places().erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            return false;
        default:
            return false;
        }
    }

private:
    static xcb_window_t Root()
    {
        static const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(X11Connection())).data->root;
        return root;
    }

    static bool OnConfigure(xcb_configure_notify_event_t* e, bool bSynthetic)
    {
        if (e->event != e->window)
            return false;
        QWidget* frame = FrameOfWindow(e->window);
        if (!frame)
            return false;
        CServerPlace& place = Places()[e->window];
        // The toolkit maps each window by its own screen.
        const QRect believed = LogicalToNative(frame->geometry(), ToolkitScale(frame));
        // The layout was made around where the windows were asked to stand;
        // one placed elsewhere at its mapping would stand apart from it.
        QRect again;
        if (AskAgainAtFirstPlacement(place, QRect(e->x, e->y, e->width, e->height), bSynthetic, &again))
            Request(e->window, again);
        if (!ApplyConfigure(place, QRect(e->x, e->y, e->width, e->height), bSynthetic, believed,
                            std::chrono::steady_clock::now()))
            return true;
        // Only a new place is a move; a new size alone (a tiling window
        // manager's minimum) is not.
        if (place.native.topLeft() != believed.topLeft())
            TellMoved(frame);
        e->response_type |= 0x80;
        e->x = static_cast<int16_t>(place.native.x());
        e->y = static_cast<int16_t>(place.native.y());
        return false;
    }
};

} // namespace

bool ApplyConfigure(CServerPlace& place, const QRect& reported, bool bSynthetic, const QRect& believed,
                    std::chrono::steady_clock::time_point now)
{
    const bool bPositionKnown = bSynthetic || !place.bReparented;
    QRect at = reported;
    if (!bPositionKnown)
        at.moveTopLeft(place.bKnown ? place.native.topLeft() : believed.topLeft());
    if (bPositionKnown)
        at = PlaceOfRounded(place, at, now);
    const auto same = [bPositionKnown](const QRect& a, const QRect& b) {
        return bPositionKnown ? a == b : a.size() == b.size();
    };
    auto asked = place.asked.begin();
    while (asked != place.asked.end() && !same(*asked, at))
        ++asked;
    const bool bExpected = asked != place.asked.end() || same(at, believed);
    if (!place.bSettled && !bExpected) {
        if (!place.bHeld)
            place.heldSince = now;
        place.bHeld = true;
        place.held = at;
        return false;
    }
    place.bSettled = true;
    place.bHeld = false;
    place.native = at;
    place.bKnown = true;
    if (asked != place.asked.end()) {
        place.asked.erase(place.asked.begin(), asked + 1);
        return false;
    }
    if (bExpected)
        return false;
    // The window manager decided otherwise: what is still asked will not come.
    place.asked.clear();
    return true;
}

bool AskAgainAtFirstPlacement(CServerPlace& place, const QRect& reported, bool bSynthetic, QRect* pNative)
{
    // Only a synthetic report of a window in a frame gives its place on the
    // root; the first such is the window manager's placement at mapping.
    if (!bSynthetic || !place.bReparented || place.bManagerPlaced)
        return false;
    place.bManagerPlaced = true;
    if (place.lastAsked.isNull() || place.lastAsked == reported)
        return false;
    if (place.asked.empty() || place.asked.back() != place.lastAsked)
        NoteAsked(place, place.lastAsked);
    place.bSettled = false;
    *pNative = place.lastAsked;
    return true;
}

bool RecordedPlace(CServerPlace& place, std::chrono::steady_clock::time_point now, QRect* pNative)
{
    if (!place.bSettled && place.bHeld && now - place.heldSince >= kSettleTime) {
        place.bSettled = true;
        place.bHeld = false;
        place.native = place.held;
        place.bKnown = true;
    }
    if (!place.bKnown)
        return false;
    *pNative = place.native;
    return true;
}

void NoteRounded(CServerPlace& place, const QRect& toolkits, const QRect& exact,
                 std::chrono::steady_clock::time_point now)
{
    if (place.rounded.size() >= kMaxAsked)
        place.rounded.pop_front();
    place.rounded.push_back({toolkits, exact, now});
}

void NoteAsked(CServerPlace& place, const QRect& native)
{
    if (place.asked.size() >= kMaxAsked)
        place.asked.pop_front();
    place.asked.push_back(native);
    place.lastAsked = native;
}

void WatchX11Geometry(QWidget* frame)
{
    if (!X11Connection())
        return;
    WatchedFrames().emplace_back(frame);
    static bool bWatching = false;
    if (bWatching)
        return;
    bWatching = true;
    static CGeometryFilter filter;
    qGuiApp->installNativeEventFilter(&filter);
}

void ForgetX11Geometry(QWidget* frame)
{
    auto& frames = WatchedFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

bool X11FrameGeometry(const QWidget* frame, QRect* pLogical)
{
    if (!frame || !X11Connection())
        return false;
    const auto it = Places().find(static_cast<xcb_window_t>(frame->internalWinId()));
    QRect native;
    if (it == Places().end() || !RecordedPlace(it->second, std::chrono::steady_clock::now(), &native))
        return false;
    const CScreenScale cluster = ClusterScale(frame);
    *pLogical = NativeToLogical(native, cluster.origin, cluster.factor);
    return true;
}

void NoteX11Request(const QWidget* frame, const QRect& native)
{
    if (!frame || !X11Connection() || !frame->internalWinId())
        return;
    NoteAsked(Places()[static_cast<xcb_window_t>(frame->internalWinId())], native);
}

void SetX11MovedHandler(void (*handler)(QWidget* frame))
{
    g_movedHandler = handler;
}

void ResendX11Geometry(const QWidget* frame, const QRect& native)
{
    if (!frame || !X11Connection() || !frame->internalWinId())
        return;
    const auto w = static_cast<xcb_window_t>(frame->internalWinId());
    CServerPlace& place = Places()[w];
    // Asked already and on its way: the server's answer is still to come.
    if (std::find(place.asked.begin(), place.asked.end(), native) != place.asked.end())
        return;
    NoteAsked(place, native);
    Request(w, native);
}

void RequestX11Geometry(const QWidget* frame, const QRect& native, const QRect& toolkits)
{
    if (!frame || !X11Connection() || !frame->internalWinId())
        return;
    const auto w = static_cast<xcb_window_t>(frame->internalWinId());
    CServerPlace& place = Places()[w];
    NoteAsked(place, native);
    NoteRounded(place, toolkits, native, std::chrono::steady_clock::now());
    Request(w, native);
}

bool X11LastRequest(const QWidget* frame, QRect* pNative)
{
    if (!frame || !X11Connection())
        return false;
    const auto it = Places().find(static_cast<xcb_window_t>(frame->internalWinId()));
    if (it == Places().end() || it->second.lastAsked.isNull())
        return false;
    *pNative = it->second.lastAsked;
    return true;
}
