#include "ui/layout.h"

#include "ui/strip_dlg.h"

void LayoutWindows(CWnd& mainWnd, CWnd& panel, CStripDlg* pStrips, int boardWidth, int boardHeight)
{
    CRect mainRect;
    mainWnd.GetWindowRect(&mainRect);
    CRect panelRect;
    panel.GetWindowRect(&panelRect);

    const int L = mainRect.left;
    const int T = mainRect.top;
    const int W = boardWidth;
    const int H = boardHeight;
    const int Pw = panelRect.Width();
    const int Ph = panelRect.Height();
    const int R = L + W;
    const int B = T + H + 6 + Ph; // bottom of board, gap and panel

    pStrips[0].MoveWindow(L - 24, T - 16, W + 48, 10, TRUE);
    pStrips[1].MoveWindow(L - 24, B + 6, W + 48, 10, TRUE);
    pStrips[2].MoveWindow(L - 24, T, 16, B - T, TRUE);
    pStrips[3].MoveWindow(R + 8, T, 16, B - T, TRUE);
    pStrips[4].MoveWindow(L - 48, T - 16, 16, B - T + 32, TRUE);
    pStrips[5].MoveWindow(R + 32, T - 16, 16, B - T + 32, TRUE);
    // The window rectangle, thin border included, is exactly the board: the
    // client area is 2 pixels smaller each way and the display is clipped.
    mainWnd.MoveWindow(L, T, W, H, TRUE);
    panel.MoveWindow(L, T + H + 6, Pw, Ph, TRUE);
}
