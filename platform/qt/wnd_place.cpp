/*
 * Reads and sets the places of windows. A top-level window's place comes from the host window when
 * it is hosted there and from its Qt frame otherwise; a child's is worked out from its client
 * widget's offset inside that frame. ClientOrigin joins the two, and both GetWindowRect for
 * children and ClientToScreen build on it, while MoveWindow is the one that changes anything.
 */
#include "platform/wnd_place.h"

#include <QWidget>

#include "platform/host_window.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// Where windows stand: CWnd's geometry (platform/wnd.h), in the game's
// screen coordinates.

namespace {
// Where a top-level window stands, in the game's screen coordinates.
QRect FramePlace(CWindowHandle* h)
{
    QRect place;
    // The frame's own geometry counts only when HostedPlace reports no place.
    if (HostedPlace(h, &place))
        return place;
    return h->frame->geometry();
}
} // namespace

QPoint ClientOrigin(CWindowHandle* h)
{
    CWindowHandle* top = h->TopLevel();
    if (!top->frame)
        return h->client->mapToGlobal(QPoint(0, 0));
    // With the frame at (100, 50) and the client at (4, 23) inside it, the origin is (104, 73).
    // mapTo needs the frame to be an ancestor of the client.
    return FramePlace(top).topLeft() + h->client->mapTo(top->frame, QPoint(0, 0));
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return;
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    // A window that only moves keeps its pixels (they go along with it, and
    // what it uncovers is asked for), so only a new size repaints.
    bool bResized = false;
    if (h->frame) {
        const CRect& in = h->insets;
        // The frame keeps at least one pixel each way, though the client may shrink to nothing.
        const QRect wanted(x, y, std::max(nWidth, 1), std::max(nHeight, 1));
        // Compared before the geometry is set; afterwards the sizes would agree and no repaint
        // would follow.
        bResized = wanted.size() != h->frame->size();
        if (!PlaceHostedWindow(h, wanted))
            h->frame->setGeometry(wanted);
        // Insets of 4, 23, 4, 4 in a 200 by 100 window leave a client of 192 by 73 at (4, 23).
        h->client->setGeometry(in.left, in.top, std::max(nWidth - in.left - in.right, 0),
                               std::max(nHeight - in.top - in.bottom, 0));
        if (bRepaint && bResized)
            h->frame->update();
    } else if (h->client) {
        // A child has no frame, so the whole size is its client's, and x and y count from its
        // parent widget.
        bResized = QSize(nWidth, nHeight) != h->client->size();
        h->client->setGeometry(x, y, nWidth, nHeight);
    }
    // Runs after the client has its new size, which ClientSize reads.
    h->FitScreen(h->ClientSize());
    if (bRepaint && bResized && h->client)
        h->client->update();
}

void CWnd::MoveWindow(LPCRECT pRect, BOOL bRepaint)
{
    MoveWindow(pRect->left, pRect->top, pRect->Width(), pRect->Height(), bRepaint);
}

void CWnd::GetWindowRect(LPRECT pRect) const
{
    *pRect = CRect();
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return;
    if (h->frame) {
        // The far edges are left plus width and top plus height, since QRect's right() and
        // bottom() lie one pixel short of them.
        const QRect place = FramePlace(h);
        *pRect = CRect(place.left(), place.top(), place.left() + place.width(), place.top() + place.height());
    } else if (h->client) {
        const QPoint origin = ClientOrigin(h);
        *pRect = CRect(origin.x(), origin.y(), origin.x() + h->client->width(), origin.y() + h->client->height());
    }
}

void CWnd::GetClientRect(LPRECT pRect) const
{
    *pRect = CRect();
    if (IsLiveHandle(m_hWnd) && m_hWnd->client)
        *pRect = CRect(0, 0, m_hWnd->client->width(), m_hWnd->client->height());
}

void CWnd::ClientToScreen(CPoint* pPoint) const
{
    if (!IsLiveHandle(m_hWnd) || !m_hWnd->client)
        return;
    const QPoint p = ClientOrigin(m_hWnd) + QPoint(pPoint->x, pPoint->y);
    *pPoint = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(LPRECT pRect) const
{
    CPoint tl(pRect->left, pRect->top);
    ClientToScreen(&tl);
    // The rectangle moves by as much as its corner did, so its size stays; without a live client
    // the shift is zero.
    pRect->OffsetRect(tl.x - pRect->left, tl.y - pRect->top);
}
