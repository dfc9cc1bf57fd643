#include "platform/delivery.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"

// Every message a window handles passes through here, on its way to the
// object's WindowProc; the pause holds back all but paints.

namespace {

struct CDelivery
{
    int nDelivering = 0; // messages being handled, nested sends included
    int nPausedAt = -1;  // nDelivering when the pause began, -1 outside one
};

CDelivery& Delivery()
{
    return Layer().Part<CDelivery>(CLayerPart::Delivery);
}

} // namespace

bool IsPaused()
{
    return Delivery().nPausedAt >= 0;
}

void SetPaused(bool bPaused)
{
    CDelivery& d = Delivery();
    d.nPausedAt = bPaused ? d.nDelivering : -1;
}

bool IsHandlingMessage()
{
    return Delivery().nDelivering > 0;
}

LRESULT DeliverMessage(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = h->pWnd;
    if (!pWnd)
        return 0;
    // During a pause the window system's news other than paints (focus, a
    // close request) waits in the window's queue, as if posted.
    CDelivery& delivery = Delivery();
    if (delivery.nDelivering == delivery.nPausedAt && message != WM_PAINT) {
        MSG msg;
        msg.hwnd = h;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        h->Hold(msg);
        return 0;
    }
    const CWindowRef window(h);
    ++delivery.nDelivering;
    const MSG saved = pWnd->m_current;
    pWnd->m_current = MSG();
    pWnd->m_current.hwnd = h;
    pWnd->m_current.message = message;
    pWnd->m_current.wParam = wParam;
    pWnd->m_current.lParam = lParam;
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    --delivery.nDelivering;
    // The handler may have destroyed the window and with it the object.
    if (window.Get() && h->pWnd == pWnd)
        pWnd->m_current = saved;
    return result;
}
