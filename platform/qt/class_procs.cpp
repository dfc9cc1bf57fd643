/*
 * Supplies the default answer to window messages: ClassWindowProc chooses by message and window
 * kind, then paints, follows a button press or passes a different message on through
 * DeliverMessage. Mouse handling and painting meet in one shared reference to the pressed button,
 * which the mouse code sets and the paint code reads. That reference has to change before the
 * repaint is asked for, because the repaint draws at once from whatever it then holds.
 */
#include <QWidget>

#include "platform/class_procs.h"
#include "platform/delivery.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"

// The behaviour every window of a kind has until its object handles a
// message itself: what the framework's "default processing" means.

namespace {

// The push button that looks pressed: the one that took the capture, while
// the pointer is over it.  The capture makes it one at most.
struct CPressedButton
{
    CWindowRef window;
};

CWindowRef& PressedButton()
{
    return Layer().Part<CPressedButton>(CLayerPart::PressedButton).window;
}

// With no button pressed the reference yields null, which matches no real handle, so every button
// is drawn raised.
bool LooksPressed(CWindowHandle* h)
{
    return PressedButton().Get() == h;
}

// A window without a client widget gets an empty rectangle, so no point counts as inside it.
QRect ClientQRect(CWindowHandle* h)
{
    return QRect(0, 0, h->client ? h->client->width() : 0, h->client ? h->client->height() : 0);
}

void PaintStatic(CWindowHandle* h, CDC& dc)
{
    const CPixelTarget target = dc.m_hDC->Target();
    const QRect r = ClientQRect(h);
    const DWORD type = h->style & SS_TYPEMASK;
    switch (type) {
    case SS_GRAYRECT: FillRectInto(target, r, RGB(128, 128, 128)); return;
    case SS_WHITERECT: FillRectInto(target, r, RGB(255, 255, 255)); return;
    case SS_ICON:
        if (h->hStaticIcon)
            DrawIconInto(target, 0, 0, h->hStaticIcon->big);
        return;
    default:
        break;
    }
    QRect textRect = r;
    // The fills overlap at the corners and the later one wins, so white takes the bottom-left and
    // top-right pixels. The text then keeps off the border: a 100 by 20 area leaves 98 by 18
    // starting at (1, 1).
    if (h->style & SS_SUNKEN) {
        FillRectInto(target, QRect(0, 0, r.width(), 1), RGB(128, 128, 128));
        FillRectInto(target, QRect(0, 0, 1, r.height()), RGB(128, 128, 128));
        FillRectInto(target, QRect(0, r.height() - 1, r.width(), 1), RGB(255, 255, 255));
        FillRectInto(target, QRect(r.width() - 1, 0, 1, r.height()), RGB(255, 255, 255));
        textRect = r.adjusted(1, 1, -1, -1);
    }
    const int align = type == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    DrawTextInto(target, DialogFont(), textRect, align | Qt::AlignTop | Qt::TextWordWrap,
                 QString::fromUtf8(static_cast<const char*>(h->text)), RGB(0, 0, 0));
}

void PaintButton(CWindowHandle* h, CDC& dc)
{
    const CPixelTarget target = dc.m_hDC->Target();
    const QRect r = ClientQRect(h);
    const int w = r.width();
    const int ht = r.height();
    FillRectInto(target, r, kFaceColor);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF grey = RGB(128, 128, 128);
    const COLORREF black = RGB(0, 0, 0);
    const bool bDown = LooksPressed(h);
    if (bDown) {
        FillRectInto(target, QRect(0, 0, w, 1), black);
        FillRectInto(target, QRect(0, 0, 1, ht), black);
        FillRectInto(target, QRect(1, 1, w - 2, 1), grey);
        FillRectInto(target, QRect(1, 1, 1, ht - 2), grey);
        FillRectInto(target, QRect(0, ht - 1, w, 1), white);
        FillRectInto(target, QRect(w - 1, 0, 1, ht), white);
    } else {
        // For a 75 by 23 button, black lands in column 74 and row 22, and grey just inside it in
        // column 73 and row 21.
        FillRectInto(target, QRect(0, 0, w, 1), white);
        FillRectInto(target, QRect(0, 0, 1, ht), white);
        FillRectInto(target, QRect(0, ht - 1, w, 1), black);
        FillRectInto(target, QRect(w - 1, 0, 1, ht), black);
        FillRectInto(target, QRect(1, ht - 2, w - 2, 1), grey);
        FillRectInto(target, QRect(w - 2, 1, 1, ht - 2), grey);
    }
    const int shift = bDown ? 1 : 0;
    DrawTextInto(target, DialogFont(), r.translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine,
                 QString::fromUtf8(static_cast<const char*>(h->text)), black);
}

// A press takes the capture, so moves and the release still arrive here when the pointer has left
// the button. Dragging out raises the button, dragging back lowers it again, and only a release
// inside counts as a click.
LRESULT ButtonMouse(CWindowHandle* h, UINT message, LPARAM lParam)
{
    CWnd* pWnd = h->pWnd;
    const CPoint pt(lParam);
    const bool inside = ClientQRect(h).contains(QPoint(pt.x, pt.y));
    switch (message) {
    case WM_LBUTTONDOWN:
        PressedButton() = CWindowRef(h);
        pWnd->SetCapture();
        break;
    case WM_MOUSEMOVE:
        // Without the capture this is mere hovering: nothing changes, so nothing is repainted.
        if (CWnd::GetCapture() != pWnd)
            return 0;
        PressedButton() = CWindowRef(inside ? h : nullptr);
        break;
    case WM_LBUTTONUP: {
        // Decided before the capture is let go, since afterwards GetCapture would no longer name
        // this button and each click would be lost.
        const bool clicked = CWnd::GetCapture() == pWnd && inside;
        if (LooksPressed(h))
            PressedButton() = CWindowRef();
        // ReleaseCapture drops the capture whoever holds it, hence the check that it is this
        // button's.
        if (CWnd::GetCapture() == pWnd)
            ReleaseCapture();
        // The repaint runs the button's WM_PAINT, which may destroy windows.
        const CWindowRef parent(h->pParent);
        // Whatever the command needs from h is read before the repaint; after it the handle value
        // is only passed along, not followed.
        const WPARAM command = MAKEWPARAM(static_cast<WORD>(h->nId), BN_CLICKED);
        const LPARAM button = reinterpret_cast<LPARAM>(h);
        h->client->repaint();
        // A parent destroyed during the repaint gives null here, and the click is dropped.
        if (clicked && parent.Get())
            DeliverMessage(parent.Get(), WM_COMMAND, command, button);
        return 0;
    }
    default:
        return 0;
    }
    h->client->repaint();
    return 0;
}

} // namespace

LRESULT ClassWindowProc(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(h->pWnd);
        if (h->kind == CWindowKind::Static)
            PaintStatic(h, dc);
        else if (h->kind == CWindowKind::Button)
            PaintButton(h, dc);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        if (h->kind == CWindowKind::Button)
            return ButtonMouse(h, message, lParam);
        return 0;
    case WM_RBUTTONUP: {
        // A right click asks for the context menu at the cursor.
        CPoint pt(lParam);
        h->pWnd->ClientToScreen(&pt);
        // Sent to the clicked window first, so its own object can answer before the parents are
        // asked.
        return DeliverMessage(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h),
                              MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)));
    }
    case WM_CONTEXTMENU:
        // Climbs one parent at a time with wParam unchanged, so whoever answers still learns which
        // window was clicked; it ends at a window without a parent.
        if (h->pParent)
            return DeliverMessage(h->pParent, message, wParam, lParam);
        return 0;
    case WM_CLOSE:
        // Closing a dialog becomes its Cancel command, with 0 in lParam as no button sent it;
        // other kinds are destroyed directly.
        if (h->kind == CWindowKind::Dialog)
            return DeliverMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        h->pWnd->DestroyWindow();
        return 0;
    case WM_SETICON: {
        HICON hIcon = reinterpret_cast<HICON>(lParam);
        // Any wParam other than ICON_BIG selects the small icon. The slot is a reference, so the
        // old handle must be saved before the assignment overwrites it.
        HICON& slot = wParam == ICON_BIG ? h->hIconBig : h->hIconSmall;
        HICON old = slot;
        slot = hIcon;
        if (h->frame && hIcon)
            h->frame->setWindowIcon(WindowIcon(*hIcon));
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_ICONERASEBKGND: {
        CDeviceContext* dc = reinterpret_cast<HDC>(wParam);
        if (dc)
            FillRectInto(dc->Target(), ClientQRect(h), kFaceColor);
        return 1;
    }
    default:
        return 0;
    }
}
