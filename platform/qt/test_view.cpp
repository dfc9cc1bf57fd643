/*
 * Answers a test's questions straight from the state the layer holds: a DC's pixels, a menu's item
 * list, a window handle's text and widgets. The window readers check first that the handle is
 * live, so a destroyed window gives an empty text, FALSE or an unmoved point. Dialog creation goes
 * through CDialogTestAccess to reach CDialog's own CreateIndirect.
 */
#include "platform/test_view.h"

#include "platform/menu_data.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"
#include "platform/wnd_place.h"
#include "platform/wnd_state.h"

// The one class CDialog lets create a dialog from a template it is handed.
struct CDialogTestAccess
{
    static BOOL CreateIndirect(CDialog& dlg, const CDialogTemplate* pTemplate, CWnd* pParentWnd)
    {
        return dlg.CreateIndirect(pTemplate, pParentWnd);
    }
};

namespace TestView {

COLORREF GetPixel(const CDC& dc, int x, int y)
{
    if (!dc.m_hDC)
        return CLR_INVALID;
    const CPixelTarget t = dc.m_hDC->Target();
    if (!t.pBits || x < 0 || y < 0 || x >= t.nWidth || y >= t.nHeight)
        return CLR_INVALID;
    const std::uint32_t p = t.Row(y)[x];
    // The pixel holds red in bits 16 to 23, a COLORREF in its low byte: 0x00FF8000 comes back as
    // 0x000080FF. The top byte is dropped, so no real pixel equals CLR_INVALID.
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
}

int GetBkMode(const CDC& dc)
{
    return dc.m_hDC ? dc.m_hDC->nBkMode : 0;
}

void ScreenToClient(const CWnd& wnd, CPoint* pPoint)
{
    if (!IsLiveHandle(wnd.m_hWnd) || !wnd.m_hWnd->client)
        return;
    const QPoint p = QPoint(pPoint->x, pPoint->y) - ClientOrigin(wnd.m_hWnd);
    *pPoint = CPoint(p.x(), p.y());
}

void ScreenToClient(const CWnd& wnd, LPRECT pRect)
{
    CPoint tl(pRect->left, pRect->top);
    ScreenToClient(wnd, &tl);
    // Moving the whole rectangle by its corner's shift keeps its size: with the client origin at
    // (100, 50), a corner at (110, 70) becomes (10, 20).
    pRect->OffsetRect(tl.x - pRect->left, tl.y - pRect->top);
}

int GetMenuString(const CMenu& menu, UINT nIDItem, CString& text, UINT nFlags)
{
    text = CString();
    if (!menu.m_hMenu)
        return 0;
    const auto& items = menu.m_hMenu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // By command, an item that opens a submenu is passed over, whatever its nId.
        const bool match = (nFlags & MF_BYPOSITION) ? i == nIDItem
                                                    : (!items[i].pSub && items[i].nId == nIDItem);
        if (match) {
            text = CString(items[i].text);
            return text.GetLength();
        }
    }
    return 0;
}

BOOL IsWindowEnabled(const CWnd& wnd)
{
    return IsLiveHandle(wnd.m_hWnd) && wnd.m_hWnd->OuterWidget()->isEnabled();
}

CWnd* GetFocus()
{
    return FocusWindow();
}

void GetWindowText(const CWnd& wnd, CString& text)
{
    text = IsLiveHandle(wnd.m_hWnd) ? wnd.m_hWnd->text : CString();
}

int GetDlgItemText(const CWnd& wnd, int nID, CString& text)
{
    text = CString();
    if (CWnd* item = wnd.GetDlgItem(nID))
        GetWindowText(*item, text);
    return text.GetLength();
}

BOOL CreateIndirect(CDialog& dlg, const CDialogTemplate* pTemplate, CWnd* pParentWnd)
{
    return CDialogTestAccess::CreateIndirect(dlg, pTemplate, pParentWnd);
}

} // namespace TestView
