#include "platform/x11_window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/x11_connection.h"

namespace {

// A compositing window manager that is offered the sync protocol holds a
// resized window's pictures back until the program answers; the game blocks
// for seconds (the look at the solved board, the shuffle), and what it drew
// meanwhile (the marquee hidden) could stay off the screen for good.  The
// game's windows never resize interactively, so they decline the protocol.
void DeclineSyncRequests(xcb_connection_t* c, xcb_window_t w)
{
    // The program keeps its one connection, so the names are asked once,
    // not for each of the windows.
    static const xcb_atom_t protocols = X11Atom(c, "WM_PROTOCOLS");
    static const xcb_atom_t syncRequest = X11Atom(c, "_NET_WM_SYNC_REQUEST");
    static const xcb_atom_t syncCounter = X11Atom(c, "_NET_WM_SYNC_REQUEST_COUNTER");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (!reply)
        return;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    std::vector<xcb_atom_t> kept(first, first + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    kept.erase(std::remove(kept.begin(), kept.end(), syncRequest), kept.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
    // Without the counter no window manager waits on one either.
    xcb_delete_property(c, w, syncCounter);
}

// Lives as long as the window it watches, as its child.
class CPlaceReportFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    CPlaceReportFilter(QWidget* window, xcb_window_t root, std::function<bool(const QRect&)> report)
        : QObject(window), m_window(static_cast<xcb_window_t>(window->winId())), m_root(root),
          m_report(std::move(report))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~CPlaceReportFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_REPARENT_NOTIFY) {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (reparent->window == m_window)
                m_bFramed = reparent->parent != m_root;
            return false;
        }
        if (kind != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const bool bSynthetic = (event->response_type & 0x80) != 0;
        if (configure->window != m_window || (m_bFramed && !bSynthetic))
            return false;
        return m_report(QRect(configure->x, configure->y, configure->width, configure->height));
    }

private:
    xcb_window_t m_window;
    xcb_window_t m_root;
    std::function<bool(const QRect&)> m_report;
    bool m_bFramed = false;
};

} // namespace

QPointF ToServer(const QPointF& logical, const QScreen* screen)
{
    const QPointF origin = screen->geometry().topLeft();
    return origin + (logical - origin) * screen->devicePixelRatio();
}

QPointF FromServer(const QPointF& server, const QScreen* screen)
{
    const QPointF origin = screen->geometry().topLeft();
    return origin + (server - origin) / screen->devicePixelRatio();
}

bool FilterX11PlaceReports(QWidget* window, std::function<bool(const QRect& server)> report)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return false;
    new CPlaceReportFilter(window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, std::move(report));
    return true;
}

void PrepareX11Window(QWidget* frame)
{
    if (xcb_connection_t* c = X11Connection())
        DeclineSyncRequests(c, static_cast<xcb_window_t>(frame->winId()));
}

void ResendX11Position(QWidget* window, const QPoint& logical)
{
    xcb_connection_t* c = X11Connection();
    QWindow* native = window->windowHandle();
    if (!c || !native || !native->screen())
        return;
    const QPoint server = ToServer(logical, native->screen()).toPoint();
    const uint32_t values[] = {static_cast<uint32_t>(server.x()), static_cast<uint32_t>(server.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(c);
}
