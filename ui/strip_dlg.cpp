#include "ui/strip_dlg.h"

#include "ui/window_group.h"

CStripDlg::CStripDlg(CWnd* pParent) : CDialog(IDD, pParent)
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
    // The strip moves with the group, so the cursor keeps its place on it and
    // the press point stays the reference for the whole drag.
    if (m_bDragging)
        g_windowGroup.OffsetAll(point.x - m_nClickX, point.y - m_nClickY);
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

void CStripDlg::OnClose()
{
    // Closing any of the game's windows closes the game.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CLOSE, 0, 0);
}
