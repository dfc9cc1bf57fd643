#include "app/main_dlg.h"
#include "ui/about_dlg.h"
#include "ui/layout.h"
#include "ui/popup_menu.h"

// The main window's share of the window group, the menu and the panel.

void CMainDlg::LayoutWindows()
{
    const CDibPixels& picture = m_display.m_surface.m_pixels;
    ::LayoutWindows(*this, m_panel, m_pStrips, picture.m_nWidth, picture.m_nHeight);
}

void CMainDlg::ShowPopupMenu(int x, int y)
{
    ShowGameMenu(this, x, y, m_levels);
}

void CMainDlg::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    const CPoint at = ContextMenuPoint(this, point);
    ShowPopupMenu(at.x, at.y);
}

void CMainDlg::OnAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CMainDlg::UpdatePanel()
{
    m_panel.Update(m_board.IsSolved(), m_board.m_nMoves);
}
