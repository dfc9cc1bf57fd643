#include "platform/delivery.h"
#include "platform/mouse_messages.h"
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

} // namespace

void SendMouseMessage(CWindowHandle* h, UINT message, const QPoint& game, Qt::MouseButtons buttons)
{
    // While a window has the capture every mouse message goes to it.
    if (CWnd* capture = CWnd::GetCapture())
        h = capture->m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return;
    const QPoint local = game - ClientOrigin(h);
    DeliverMessage(h, message, ButtonFlags(buttons),
                   MAKELPARAM(static_cast<WORD>(local.x()), static_cast<WORD>(local.y())));
}
