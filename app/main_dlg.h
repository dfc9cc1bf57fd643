#pragma once

#include "platform/afx.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "raster/flat_array.h"
#include "res/resource.h"
#include "ui/dib_view.h"
#include "ui/panel_dlg.h"
#include "ui/strip_dlg.h"

// The board window: owns the game (layouts, board engine, display, panel and
// strips), lays the windows out at start-up and turns clicks and commands
// into moves, layout selections and shuffles.
class CMainDlg : public CDialog
{
public:
    enum { IDD = IDD_VEXMO_DIALOG };
    enum : UINT {
        TIMER_STARTUP = 1111,
        STARTUP_PERIOD_MS = 100,
        WM_IGNORED = WM_USER + 100,  // answered with 0, nothing else
    };
    enum { STRIP_COUNT = 6, SOLVED_PAUSE_MS = 2000, MIX_PASSES = 100, MIX_ATTEMPTS = 10 };

    explicit CMainDlg(CWnd* pParent = nullptr);
    ~CMainDlg() override;

    void SelectLevel(int index);
    void OnMix();
    void LayoutWindows();
    void ShowPopupMenu(int x, int y);
    void UpdatePanel();
    void OnAbout();

    CStripDlg* m_pStrips = nullptr;
    CPanelDlg m_panel;
    CDibView m_display;
    HICON m_hIcon = nullptr;
    UINT_PTR m_nTimer = 0; // the start-up timer's id; never killed, so never read
    CBoard m_board;
    int m_nCols = 0;
    int m_nRows = 0;
    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    CFlatArray<CLevel> m_levels;

    // Start-up steps still to run: 3, 2, 1, then 0 for the rest of the run.
    static int s_nStartState;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    // Enter and "Exit" (IDOK) end the game through the dialog's own OnOK;
    // Escape (IDCANCEL) does nothing.
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, int nCode) override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;
    void OnPaint() override;
    HCURSOR OnQueryDragIcon() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnTimer(UINT nIDEvent) override;
    void OnClose() override;

private:
    void SizeDisplay();
    // Layout 0's columns, rows and tile size, and the display sized for it.
    void SizeForFirstLevel();
};
