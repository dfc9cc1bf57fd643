#include "ui/strip_dlg.h"

#include "ui/window_group.h"

CStripDlg::CStripDlg(CWnd* pParent) : CAreaDlg(IDD, pParent)
{
}

BOOL CStripDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CStripDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_nClickX = point.x;
    m_nClickY = point.y;
    m_bDragging = 1;
    SetCapture();
    // Holding the focus is what lets a switch to another window end the drag.
    SetFocus();
    CDialog::OnLButtonDown(nFlags, point);
}

void CStripDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // This strip moves with the others, so the cursor keeps its place in it:
    // each move measures the way from the press point anew.
    if (m_bDragging) {
        const int dx = point.x - m_nClickX;
        const int dy = point.y - m_nClickY;
        for (CWindowGroup* p = &g_windowGroup; p && p->m_pWnd; p = p->m_pNext) {
            CRect rect;
            p->m_pWnd->GetWindowRect(&rect);
            p->m_pWnd->MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height(), TRUE);
        }
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CStripDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragging = 0;
    ReleaseCapture();
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
    CDialog::OnLButtonUp(nFlags, point);
}

void CStripDlg::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    if (m_bDragging) {
        m_bDragging = 0;
        ReleaseCapture();
    }
}
