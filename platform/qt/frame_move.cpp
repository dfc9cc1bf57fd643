#include <QMoveEvent>

#include "platform/cluster_host.h"
#include "platform/cluster_scale.h"
#include "platform/qt_window.h"
#include "platform/x11_geometry.h"

// WM_MOVE for every move of a top-level window: the program's own at once,
// and the window system's once the server has reported it.  A window that a
// window manager holds back from where the program put it learns so here.

namespace {

void SendMove(CWindowHandle* h, const QPoint& frameOrigin)
{
    if (!h || !h->client || !h->frame)
        return;
    const QPoint client = frameOrigin + h->client->mapTo(h->frame, QPoint(0, 0));
    DeliverMessage(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(client.x()), static_cast<WORD>(client.y())));
}

// On X11 the server's reports come from the place records: the toolkit
// drops a report that repeats its last one, although the program asked for
// another place since (a window manager holding a window at a screen edge).
void OnServerMove(QWidget* frame)
{
    auto* f = dynamic_cast<CFrameWidget*>(frame);
    if (f && f->m_pHandle)
        SendMove(f->m_pHandle, FramePlace(f->m_pHandle).topLeft());
}

} // namespace

void ReportServerMoves()
{
    SetX11MovedHandler(OnServerMove);
}

void CFrameWidget::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    QRect recorded;
    if (e->spontaneous() && X11FrameGeometry(this, &recorded))
        return; // OnServerMove has it
    // Qt's idea of the place: what the program asked for, or what the window
    // system said since; an area of the one-window form stands in its host.
    QPoint origin = GameFromNative(this, LogicalToNative(QPointF(e->pos()), ToolkitScale(this)));
    ClusterAreaOrigin(m_pHandle, &origin);
    SendMove(m_pHandle, origin);
}
