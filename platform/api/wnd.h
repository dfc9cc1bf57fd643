#pragma once

#include <memory>

#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "platform/types.h"

class CDataExchange;

// A window.  Every message reaches WindowProc, which calls the handler named
// after it (OnPaint, OnTimer, ...); a class overrides the handlers it needs
// and the base versions do the window's default processing (Default()).
// Handlers run on the one user-interface thread, one at a time: a long
// handler blocks every window until it returns.
class CWnd
{
public:
    HWND m_hWnd = nullptr;

    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL DestroyWindow();

    // Messages.  SendMessage calls WindowProc at once; PostMessage queues the
    // message for the window, to be handled by the message loop in order.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Timers deliver WM_TIMER with the id.  A tick that falls due while a
    // handler blocks is delivered once afterwards, never several; periods
    // below 10 ms become 10 ms.  The callback must be null.
    // A timer lives as long as its window.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*pfnTimer)(HWND, UINT, UINT_PTR, DWORD));

    // Geometry, in pixels.  A top-level window's rectangle is in screen
    // coordinates and includes its frame; a child's is relative to its
    // parent's client area for MoveWindow.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT pRect, BOOL bRepaint = TRUE);
    void GetWindowRect(LPRECT pRect) const;
    void GetClientRect(LPRECT pRect) const;
    void ClientToScreen(CPoint* pPoint) const;
    void ClientToScreen(LPRECT pRect) const;

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    DWORD GetStyle() const;

    // Null: the whole window.
    void InvalidateRect(LPCRECT pRect, BOOL bErase = TRUE);

    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetFocus();
    // A child's parent window, or a top-level window's owner.
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int nID) const;

    void SetDlgItemText(int nID, const char* pszText);
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);

    HICON SetIcon(HICON hIcon, BOOL bBigIcon);

    // A DC on the client area that draws to the screen at once, outside of
    // WM_PAINT; give it back with ReleaseDC, which shows what was drawn.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

protected:
    // Message handlers; each base version does the default processing.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual void OnPaint();
    virtual void OnTimer(UINT nIDEvent);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnClose();
    virtual void OnContextMenu(CWnd* pWnd, CPoint point);
    virtual HCURSOR OnQueryDragIcon();
    // WM_COMMAND: the base version routes the command id to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Command handlers of a class: return TRUE when nID was handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    friend LRESULT DeliverMessage(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam);
    friend void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

private:
    // Takes over the dialog's control nID: from now on its messages reach
    // this object, and Default() gives them to the control's own behaviour.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();
    void SetWindowText(const char* pszText);
    static CWnd* FromHandle(HWND hWnd);

    MSG m_current; // the message being handled, for Default()
};

// Ends the mouse capture of whichever window has it.
BOOL ReleaseCapture();

// Queue access in the framework's shape.  PeekMessage looks at the messages
// posted to hWnd (all windows when null) and, for WM_TIMER, also at the
// window's timers whose tick is due but not yet delivered, and, for mouse
// messages, at the pointer's input that came while a handler ran; with
// PM_REMOVE the message is taken away (a due tick then starts a fresh
// period).
BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
