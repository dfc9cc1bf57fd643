#include <QWidget>

#include "platform/cluster_scale.h"
#include "platform/qt_window.h"
#include "platform/x11_geometry.h"

// Mouse events turned into the game's messages, in the game's pixels for the
// window that gets them (cluster_scale.h).

namespace {

QPointF g_windowPointer;

UINT KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// The window at the root of h's owners: its screen is the cluster's.
CWindowHandle* ClusterRoot(CWindowHandle* h)
{
    h = h->TopLevel();
    while (h && IsLiveHandle(h->pOwner))
        h = h->pOwner->TopLevel();
    return h;
}

bool SameScale(const CScreenScale& a, const CScreenScale& b)
{
    return a.origin == b.origin && a.factor == b.factor;
}

void Deliver(CWindowHandle* h, UINT message, UINT flags, const QPoint& pointer)
{
    const QPoint local = pointer - ClientOrigin(h);
    DeliverMessage(h, message, flags, MAKELPARAM(static_cast<WORD>(local.x()), static_cast<WORD>(local.y())));
}

} // namespace

void NoteWindowPointer(const QPointF& global)
{
    g_windowPointer = global;
}

void SendMouseMessage(CWindowHandle* h, UINT message, const QPointF& globalPos, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    if (!IsLiveHandle(h) || !h->client)
        return;
    // From the event alone: no window system is asked where anything is.
    const QPointF global = g_windowPointer.toPoint() == globalPos.toPoint() ? g_windowPointer : globalPos;
    const QPointF native = NativeFromToolkit(h->client->window(), global);
    // While a window has the capture every mouse message goes to it.
    CWnd* capture = CWnd::GetCapture();
    if (capture)
        h = capture->m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return;
    const CWindowRef window(h);
    const CWindowRef rootRef(ClusterRoot(h));
    const QWidget* top = h->client->window();
    const CScreenScale before = ClusterScale(top);
    const QPoint pointer = GameFromNative(top, native) + (capture ? CaptureShift() : QPoint());
    const UINT flags = KeyFlags(buttons, modifiers);
    Deliver(h, message, flags, pointer);

    // A drag that took the cluster's root over to a screen of another scale
    // placed the cluster by the old scale: it goes again, now with the root
    // at the centre it was asked to stand at, and the pointer keeps that
    // shift until the capture ends, so the cluster does not jump.
    QRect rootAsked;
    CWindowHandle* root = rootRef.Get();
    if (message != WM_MOUSEMOVE || !capture || CWnd::GetCapture() != capture || !window.Get() || !root ||
        !root->frame || !X11LastRequest(root->frame, &rootAsked))
        return;
    const CScreenScale after = ClusterScale(top);
    if (SameScale(before, after))
        return;
    const QPoint again = PointerKeepingCentre(rootAsked, before, after, pointer);
    SetCaptureShift(again - GameFromNative(top, native));
    Deliver(h, message, flags, again);
}
