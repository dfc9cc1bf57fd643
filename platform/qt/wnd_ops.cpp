#include <vector>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/client_paint.h"
#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"
#include "platform/wnd_ops.h"

// What a window does to itself: geometry, visibility, focus, texts and
// icons, and DCs on its client area.

// --- geometry --------------------------------------------------------------

namespace {
// Where a top-level window stands, in the game's screen coordinates.
QRect FramePlace(CWindowHandle* h)
{
    QRect place;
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
        const QRect wanted(x, y, std::max(nWidth, 1), std::max(nHeight, 1));
        bResized = wanted.size() != h->frame->size();
        if (!PlaceHostedWindow(h, wanted))
            h->frame->setGeometry(wanted);
        h->client->setGeometry(in.left, in.top, std::max(nWidth - in.left - in.right, 0),
                               std::max(nHeight - in.top - in.bottom, 0));
        if (bRepaint && bResized)
            h->frame->update();
    } else if (h->client) {
        bResized = QSize(nWidth, nHeight) != h->client->size();
        h->client->setGeometry(x, y, nWidth, nHeight);
    }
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
    pRect->OffsetRect(tl.x - pRect->left, tl.y - pRect->top);
}

// --- state -----------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow)
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return FALSE;
    const BOOL wasVisible = (h->style & WS_VISIBLE) != 0;
    QWidget* outer = h->OuterWidget();
    if (nCmdShow == SW_HIDE) {
        h->style &= ~WS_VISIBLE;
        outer->hide();
    } else {
        h->style |= WS_VISIBLE;
        outer->show();
    }
    HostedVisibilityChanged(h);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    for (CWindowHandle* h = m_hWnd; IsLiveHandle(h); h = h->pParent) {
        if (!(h->style & WS_VISIBLE))
            return FALSE;
        if (!h->pParent)
            return TRUE;
    }
    return FALSE;
}

BOOL CWnd::IsIconic() const
{
    // An area of the one window is minimized with it.
    return IsLiveHandle(m_hWnd) && m_hWnd->frame && m_hWnd->frame->window()->isMinimized();
}

DWORD CWnd::GetStyle() const
{
    return IsLiveHandle(m_hWnd) ? m_hWnd->style : 0;
}

void CWnd::InvalidateRect(LPCRECT pRect, BOOL)
{
    if (!IsLiveHandle(m_hWnd) || !m_hWnd->client)
        return;
    if (pRect)
        m_hWnd->client->update(pRect->left, pRect->top, pRect->Width(), pRect->Height());
    else
        m_hWnd->client->update();
    if (!pRect && m_hWnd->frame)
        m_hWnd->frame->update();
}

// --- focus -----------------------------------------------------------------------

CWnd* CWnd::SetFocus()
{
    CWnd* previous = FocusWindow();
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return previous;
    if (QWidget* window = h->client->window()) {
        if (!window->isActiveWindow()) {
            // Focus moves at once, as the game expects of SetFocus; the
            // window system hears of it too and confirms it later, or, for a
            // window not on the screen yet, once it is (CFrameWidget).
            if (window->windowHandle() && window->windowHandle()->isExposed())
                window->activateWindow();
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(window);
            QT_WARNING_POP
        }
    }
    h->client->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* FocusWindow()
{
    CWindowHandle* h = WindowOfClient(QApplication::focusWidget());
    return h ? h->pWnd : nullptr;
}

CWnd* CWnd::GetParent() const
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    CWindowHandle* other = m_hWnd->pParent ? m_hWnd->pParent : m_hWnd->pOwner;
    return IsLiveHandle(other) ? other->pWnd : nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    for (CWindowHandle* child : m_hWnd->children)
        if (child->nId == nID)
            return child->pWnd;
    return nullptr;
}

// --- text and icons ------------------------------------------------------------

void CWnd::SetWindowText(const char* pszText)
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return;
    h->text = pszText;
    if (h->frame) {
        h->frame->setWindowTitle(QString::fromUtf8(static_cast<const char*>(h->text)));
        h->frame->update();
    }
    if (h->client)
        h->client->update();
}

void CWnd::SetDlgItemText(int nID, const char* pszText)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(pszText);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        ::SendMessage(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

// --- window DCs -------------------------------------------------------------------

namespace {
// The board asks for a window DC at every frame it shows; released ones wait
// here for the next GetDC instead of being freed and made again.  The pool
// holds no more than were ever out at once.
struct CDcPool
{
    std::vector<CDC*> free;

    ~CDcPool()
    {
        for (CDC* dc : free)
            delete dc;
    }
};

std::vector<CDC*>& FreeWindowDCs()
{
    return Layer().Part<CDcPool>(CLayerPart::DcPool).free;
}
} // namespace

CDC* CWnd::GetDC()
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    std::vector<CDC*>& pool = FreeWindowDCs();
    CDC* dc = nullptr;
    if (pool.empty()) {
        dc = new CDC;
        dc->m_hDC = new CDeviceContext;
    } else {
        dc = pool.back();
        pool.pop_back();
        *dc->m_hDC = CDeviceContext(); // a fresh DC's defaults
    }
    dc->m_hDC->kind = CDCKind::Window;
    dc->m_hDC->window = CWindowRef(m_hWnd);
    return dc;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    CDeviceContext* state = pDC->m_hDC;
    CWindowHandle* h = state && state->kind == CDCKind::Window ? state->window.Get() : nullptr;
    if (h && h->client && !state->dirty.isEmpty()) {
        // Show what was drawn now, even if the caller then blocks: in the
        // one window as the game last placed its windows.
        UpdateHostWindow();
        ShowClientArea(h, state->dirty, CShowMode::ScreenImage);
    }
    if (state && state->kind == CDCKind::Window) {
        FreeWindowDCs().push_back(pDC);
        return 1;
    }
    delete pDC;
    return 1;
}
