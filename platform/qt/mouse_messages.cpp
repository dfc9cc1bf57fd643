#include "platform/mouse_messages.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/delivery.h"
#include "platform/host_window.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"
#include "platform/wnd_place.h"

// Mouse events turned into the game's messages, in client coordinates of the
// window that gets them.

namespace {

UINT ButtonFlags(Qt::MouseButtons buttons)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    return flags;
}

// The point in client's coordinates: mapped inside the window both are in
// (the host, or a box of its own), or through the screen's.
QPoint InClient(const QWidget* client, const CMousePoint& at)
{
    const QWidget* window = client->window();
    if (at.receiver->window() == window)
        return client->mapFrom(window, at.receiver->mapTo(window, at.local)).toPoint();
    return client->mapFromGlobal(at.receiver->mapToGlobal(at.local)).toPoint();
}

} // namespace

CMousePoint MousePointOfEvent(const QWidget* receiver, const QMouseEvent* e)
{
    CMousePoint at;
    at.receiver = receiver;
    at.local = e->position();
    at.bDrag = DragPointOfEvent(receiver, e, &at.game);
    return at;
}

void SendMouseMessage(CWindowHandle* h, UINT message, const CMousePoint& at, Qt::MouseButtons buttons)
{
    // While a window has the capture every mouse message goes to it.
    if (CWnd* capture = CWnd::GetCapture())
        h = capture->m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return;
    const QPoint local = at.bDrag ? at.game - ClientOrigin(h) : InClient(h->client, at);
    DeliverMessage(h, message, ButtonFlags(buttons),
                   MAKELPARAM(static_cast<WORD>(local.x()), static_cast<WORD>(local.y())));
}
