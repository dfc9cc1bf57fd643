#include "ui/layout.h"

#include "ui/layout_distances.h"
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
    const int B = T + H + kPanelGap + Ph; // bottom of board, gap and panel

    // The inner side strips flank board and panel; the bands above and below
    // span them, and the outer side strips flank all of that.
    const int innerLeft = L - kSideGap - kSideWidth;
    const int innerRight = R + kSideGap + kSideWidth;
    const int bandTop = T - kBandGap - kBandHeight;
    const int bandBottom = B + kBandGap + kBandHeight;
    const int outerLeft = innerLeft - kSideGap - kSideWidth;
    const int outerRight = innerRight + kSideGap + kSideWidth;

    // The window rectangle, thin border included, is exactly the board: the
    // client area is 2 pixels smaller each way and the display is clipped.
    const struct
    {
        CWnd* pWnd;
        CRect rect;
    } places[] = {
        {&pStrips[0], CRect(innerLeft, bandTop, innerRight, T - kBandGap)},
        {&pStrips[1], CRect(innerLeft, B + kBandGap, innerRight, bandBottom)},
        {&pStrips[2], CRect(innerLeft, T, L - kSideGap, B)},
        {&pStrips[3], CRect(R + kSideGap, T, innerRight, B)},
        {&pStrips[4], CRect(outerLeft, bandTop, innerLeft - kSideGap, bandBottom)},
        {&pStrips[5], CRect(innerRight + kSideGap, bandTop, outerRight, bandBottom)},
        {&mainWnd, CRect(L, T, R, T + H)},
        {&panel, CRect(L, T + H + kPanelGap, L + Pw, T + H + kPanelGap + Ph)},
    };
    for (const auto& place : places)
        place.pWnd->MoveWindow(&place.rect, TRUE);
}
