#include "ui/layout.h"

#include "ui/strip_dlg.h"
#include "ui/window_group.h"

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

    // The window rectangle, thin border included, is exactly the board: the
    // client area is 2 pixels smaller each way and the display is clipped.
    const struct
    {
        CWnd* pWnd;
        CRect rect;
    } places[] = {
        {&pStrips[0], CRect(L - 24, T - 16, R + 24, T - 6)},
        {&pStrips[1], CRect(L - 24, B + 6, R + 24, B + 16)},
        {&pStrips[2], CRect(L - 24, T, L - 8, B)},
        {&pStrips[3], CRect(R + 8, T, R + 24, B)},
        {&pStrips[4], CRect(L - 48, T - 16, L - 32, B + 16)},
        {&pStrips[5], CRect(R + 32, T - 16, R + 48, B + 16)},
        {&mainWnd, CRect(L, T, R, T + H)},
        {&panel, CRect(L, T + H + 6, L + Pw, T + H + 6 + Ph)},
    };
    for (const auto& place : places) {
        place.pWnd->MoveWindow(&place.rect, TRUE);
        // The group keeps the layout's shape for every later drag, whatever
        // a window manager makes of the moves.
        CRect relative = place.rect;
        relative.OffsetRect(-L, -T);
        g_windowGroup.SetPlace(place.pWnd, relative);
    }
}
