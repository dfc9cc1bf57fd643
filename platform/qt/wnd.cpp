#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/dialog.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"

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
    if (delivery.nDelivering == delivery.nPausedAt && message != WM_PAINT && message != WM_ERASEBKGND) {
        MSG msg;
        msg.hwnd = h;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        h->posted.push_back(msg);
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

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd)
        DestroyWindow();
    if (GetCapture() == this)
        ReleaseCapture();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return IsLiveHandle(hWnd) ? hWnd->pWnd : nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!IsLiveHandle(m_hWnd))
        return FALSE;
    CWindowHandle* h = m_hWnd;
    if (h->pWnd != this) {
        // The control's own object while another subclasses it: it lets go,
        // and the control stays with the object that has its messages.
        m_hWnd = nullptr;
        return TRUE;
    }
    const CWindowRef window(h);
    DestroyWindowHandle(h);
    m_hWnd = nullptr;
    // Asked by a handler while the window is going already: the rest of its
    // destruction calls this object no more, as it may be deleted next.
    if (window.Get() && h->pWnd == this)
        h->pWnd = nullptr;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || !IsLiveHandle(pParent->m_hWnd))
        return FALSE;
    for (CWindowHandle* child : pParent->m_hWnd->children) {
        if (child->nId == static_cast<int>(nID)) {
            // One object at a time speaks for a control besides its own: the
            // one replaced lets go, so no object names a window it will not hear
            // of going.
            if (child->pWnd != this && child->pWnd != child->pControlWnd.get())
                child->pWnd->m_hWnd = nullptr;
            child->pWnd = this;
            m_hWnd = child;
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveHandle(m_hWnd))
        return 0;
    return ClassWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    *pResult = 0;
    switch (message) {
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_TIMER: OnTimer(static_cast<UINT>(wParam)); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam)); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam)); return TRUE;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
        return TRUE;
    case WM_QUERYDRAGICON: *pResult = reinterpret_cast<LRESULT>(OnQueryDragIcon()); return TRUE;
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return TRUE;
        return FALSE;
    default:
        return FALSE;
    }
}

void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnCmdMsg(UINT, int)
{
    return FALSE;
}
