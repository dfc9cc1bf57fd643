/*
 * Takes a window message to a handler and, where none claims it, on to the procedure of the
 * window's class. WindowProc offers each message to OnWndMsg, which unpacks the parameters for the
 * matching handler; the base handlers go back through Default, which replays the message held in
 * m_current. So m_current must hold the message under way whenever a base handler runs. Objects
 * and handles are tied here too: an object can take over an existing control, and a dying one
 * destroys its window.
 */
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/class_procs.h"
#include "platform/dialog.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd)
        DestroyWindow();
    // The capture must not go on naming an object that is gone.
    if (GetCapture() == this)
        ReleaseCapture();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    // Liveness is tested before the handle is read, so a stale handle gives null.
    return IsLiveHandle(hWnd) ? hWnd->pWnd : nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || !IsLiveHandle(pParent->m_hWnd))
        return FALSE;
    for (CWindowHandle* child : pParent->m_hWnd->children) {
        // Child ids are signed, so an nID of 0xFFFFFFFF matches a child whose id is -1. Only
        // direct children are searched and the first match wins.
        if (child->nId == static_cast<int>(nID)) {
            // One object at a time speaks for a control besides its own: the
            // one replaced lets go, so no object names a window it will not hear
            // of going.
            if (child->pWnd != this && child->pWnd != child->pControlWnd.get())
                child->pWnd->m_hWnd = nullptr;
            // Both directions are set: FromHandle now finds this object, and its own calls reach
            // the control. pControlWnd stays as it was.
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
    // On FALSE the zeroed result is replaced by the class procedure's answer.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler may have destroyed its window before passing the message on.
    if (!IsLiveHandle(m_hWnd))
        return 0;
    return ClassWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // The handler's arguments play no part: a base handler called with a changed point still
    // passes on the original lParam.
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    *pResult = 0;
    // A claimed message answers 0, whatever Default returned inside the handler; only
    // WM_QUERYDRAGICON sets a result.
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
        // An unclaimed command goes on to DefWindowProc.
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
    // The low word is the id and the high word the notification: 0x000103E9 gives id 1001, code 1.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnCmdMsg(UINT, int)
{
    return FALSE;
}
