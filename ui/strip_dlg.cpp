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
    m_pressOnScreen = point;
    ClientToScreen(&m_pressOnScreen);
    m_boardAtPress = g_windowGroup.Origin();
    g_windowGroup.StopSettling();
    m_bDragging = 1;
    SetCapture();
    // Holding the focus is what lets a switch to another window end the drag.
    SetFocus();
    CDialog::OnLButtonDown(nFlags, point);
}

void CStripDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // The board goes where it stood at the press plus the cursor's way since,
    // and every other window to its place around it.
    if (m_bDragging) {
        CPoint cursor = point;
        ClientToScreen(&cursor);
        const CPoint board = m_boardAtPress + (cursor - m_pressOnScreen);
        g_windowGroup.PlaceAll(board.x, board.y);
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CStripDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Whatever the window manager made of the last move, the cluster ends
    // the drag whole around the board as it stands.
    if (m_bDragging) {
        const CPoint board = g_windowGroup.Origin();
        g_windowGroup.PlaceAll(board.x, board.y);
        // A window the window manager keeps elsewhere, near a screen edge,
        // takes the cluster along once the manager says so.
        g_windowGroup.Settle();
    }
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

void CStripDlg::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    g_windowGroup.WindowMoved(this);
}

void CStripDlg::OnClose()
{
    // Closing any of the game's windows closes the game.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CLOSE, 0, 0);
}
