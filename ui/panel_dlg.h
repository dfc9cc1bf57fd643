#pragma once

#include "ui/area_dlg.h"
#include "raster/color.h"
#include "raster/matrix.h"
#include "res/resource.h"
#include "ui/dib_view.h"

// The status panel under the board: move counter, layout name, "Menu"
// button and, while the board is in order, the marquee.
class CPanelDlg : public CAreaDlg
{
public:
    enum { IDD = IDD_PANEL };
    enum : UINT { TIMER_MARQUEE = 123, MARQUEE_PERIOD_MS = 200 };

    explicit CPanelDlg(CWnd* pParent = nullptr);

    // The main window's refresh after every change of the board: the marquee
    // shows (restarted) while the board is solved, and the move counter.
    void Update(bool bSolved, int nMoves);

    static void ResetMarquee();

    BOOL OnInitDialog() override;

    CDibView m_display;

    // Where the next frame draws "Order" and "OK", in display pixels.
    static int s_nOrderX;
    static int s_nOkX;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCmdMsg(UINT nID, int nCode) override;
    void OnTimer(UINT nIDEvent) override;
    void OnMenu();

private:
    void DrawMarqueeFrame();
};

// The marquee's band: the face colour at both ends blending to red in the
// middle, one value down every row of each column.  Widths of 3 or less are
// left untouched.
void PaintMarqueeBand(CMatrixView<CColor>& pixels, CColor face);
