/*
 * Keeps what a window shows in step between its handle and its Qt widgets. Visibility and text are
 * recorded in the handle and then passed to the widgets, so queries such as IsWindowVisible and
 * GetStyle read the handle alone. Focus is the exception: it is kept by Qt, and FocusWindow
 * translates Qt's focus widget back into a CWnd. Relatives are found through the handle's parent,
 * owner and children.
 */
#include "platform/wnd_state.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/host_window.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// What a window is and shows: CWnd's visibility, style, invalid parts,
// focus, relatives, texts and icons (platform/wnd.h).

// --- state -----------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow)
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return FALSE;
    // Read before the style changes, because the caller is told the earlier state.
    const BOOL wasVisible = (h->style & WS_VISIBLE) != 0;
    QWidget* outer = h->OuterWidget();
    // Any command but SW_HIDE simply shows the window.
    if (nCmdShow == SW_HIDE) {
        h->style &= ~WS_VISIBLE;
        outer->hide();
    } else {
        h->style |= WS_VISIBLE;
        outer->show();
    }
    // Called last, when both the style bit and the widget have their new state.
    HostedVisibilityChanged(h);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    // Climbs the parents: one hidden ancestor hides the window, and TRUE comes only from reaching
    // a window without a parent. Owners are not asked.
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
    // The rectangle is in client coordinates and leaves the frame alone; a null one repaints
    // client and frame both.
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
    // Taken before focus moves, and returned even when this window cannot take it.
    CWnd* previous = FocusWindow();
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return previous;
    // Qt gives a widget the focus only once its window is active, so activation comes before
    // setFocus.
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
    // Null when the focus is on no window's client area.
    CWindowHandle* h = WindowOfClient(QApplication::focusWidget());
    return h ? h->pWnd : nullptr;
}

CWnd* CWnd::GetParent() const
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    // A child answers with its parent, and a window without one with its owner.
    CWindowHandle* other = m_hWnd->pParent ? m_hWnd->pParent : m_hWnd->pOwner;
    return IsLiveHandle(other) ? other->pWnd : nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    // Looks at direct children only. After SubclassDlgItem, pWnd is the object that took the
    // control over.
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
        // The title is made from the handle's copy, read as UTF-8.
        h->frame->setWindowTitle(QString::fromUtf8(static_cast<const char*>(h->text)));
        h->frame->update();
    }
    if (h->client)
        h->client->update();
}

void CWnd::SetDlgItemText(int nID, const char* pszText)
{
    // An id that no child has is passed over silently.
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(pszText);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    // The same bits print differently: 0xFFFFFFFF gives -1 when signed and 4294967295 when not.
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // The icon travels as a message, with its size in wParam, and the message's answer is returned
    // as the icon handle.
    return reinterpret_cast<HICON>(
        ::SendMessage(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}
