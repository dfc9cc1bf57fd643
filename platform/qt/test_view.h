#pragma once

// Platform-private: the tests' view into the layer's windows, DCs and
// menus, for what a test reads there and the game never asks
// (test_view.cpp).

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/wnd.h"

namespace TestView {

// What GetPixel gives for a pixel outside the DC's pixels.
enum : COLORREF { CLR_INVALID = 0xFFFFFFFFu };
// PeekMessage's last argument when it only looks.
enum : UINT { PM_NOREMOVE = 0 };

// A DC's pixel as it is now (a window DC's: what the window shows).
COLORREF GetPixel(const CDC& dc, int x, int y);
int GetBkMode(const CDC& dc);

// The text of a menu item by command id or, with MF_BYPOSITION, position;
// returns its length.
int GetMenuString(const CMenu& menu, UINT nIDItem, CString& text, UINT nFlags);

void ScreenToClient(const CWnd& wnd, CPoint* pPoint);
void ScreenToClient(const CWnd& wnd, LPRECT pRect);
// False while a modal dialog it owns runs.
BOOL IsWindowEnabled(const CWnd& wnd);
// The window whose client area has the keyboard focus, or null.
CWnd* GetFocus();
void GetWindowText(const CWnd& wnd, CString& text);
int GetDlgItemText(const CWnd& wnd, int nID, CString& text);

// A modeless dialog from a template of the test's own.
BOOL CreateIndirect(CDialog& dlg, const CDialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);

} // namespace TestView
