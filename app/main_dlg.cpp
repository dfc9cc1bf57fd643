#include "app/main_dlg.h"

#include "raster/color.h"
#include "ui/create_windows.h"
#include "ui/window_group.h"

int CMainDlg::s_nStartState = 0;

CMainDlg::CMainDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
    m_hIcon = LoadAppIcon(IDI_ICON);
    m_pStrips = new CStripDlg[STRIP_COUNT];
    m_nTileWidth = kGameTileWidth;
    m_nTileHeight = kGameTileHeight;
    BuildLevelCatalogue(m_levels);
}

CMainDlg::~CMainDlg()
{
    // The group names the panel and the strips, which go with this window:
    // it is left empty, ready for another main window.
    if (g_windowGroup.m_pWnd == this)
        g_windowGroup.Clear();
    delete[] m_pStrips;
    m_pStrips = nullptr;
    m_levels.Release();
    // The board, the display and the panel follow as members, in that order.
}

void CMainDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DISPLAY, m_display);
}

BOOL CMainDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    CreateAndGroupWindows(*this, m_panel, m_pStrips, STRIP_COUNT);
    // The first tick's sizes and places, already now: the windows come on
    // the screen where that tick puts them, and nothing moves or resizes
    // through the start-up.
    SizeForFirstLevel();
    LayoutWindows();

    m_nTimer = SetTimer(TIMER_STARTUP, STARTUP_PERIOD_MS, nullptr);
    s_nStartState = 3;
    return TRUE;
}

// Start-up runs in three ticks so the windows are on screen before the first
// layout is painted.  The timer is never killed: afterwards each tick only
// empties the queue.
void CMainDlg::OnTimer(UINT /*nIDEvent*/)
{
    switch (s_nStartState) {
    case 3:
        s_nStartState = 2;
        SizeForFirstLevel();
        // One marquee frame at once, before the first layout is selected.
        m_panel.PostMessage(WM_TIMER, 0, 0);
        LayoutWindows();
        break;
    case 2:
        s_nStartState = 1;
        m_display.m_surface.m_pixels.Fill(kGreen);
        break;
    case 1:
        s_nStartState = 0;
        SelectLevel(0);
        break;
    default:
        break;
    }
    // Ticks that piled up during a long step are dropped, not run late.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
}

void CMainDlg::SizeForFirstLevel()
{
    CLevel& level = m_levels[0];
    m_nCols = level.m_nWidth;
    m_nRows = level.m_nHeight;
    level.m_nTileWidth = m_nTileWidth;
    level.m_nTileHeight = m_nTileHeight;
    SizeDisplay();
}

// The point is in client coordinates, which are the board picture's pixels:
// the display sits at (0, 0) and lets the mouse through.
void CMainDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    m_board.Click(point.x, point.y, true);
    while (m_board.m_nSlideSteps != 0) {
        m_board.StepSlide();
        m_display.Redraw();
    }
    UpdatePanel();
}

void CMainDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMainDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CMainDlg::OnClose()
{
    EndDialog(IDCANCEL);
}

// Escape never ends the game.
void CMainDlg::OnCancel()
{
}

BOOL CMainDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = static_cast<UINT>(wParam);
    if (nID >= ID_LEVEL_FIRST && nID < ID_LEVEL_FIRST + static_cast<UINT>(m_levels.m_nCount)) {
        SelectLevel(static_cast<int>(nID - ID_LEVEL_FIRST));
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CMainDlg::OnCmdMsg(UINT nID, int nCode)
{
    if (nID == ID_MIX) {
        OnMix();
        return TRUE;
    }
    if (nID == ID_APP_ABOUT) {
        OnAbout();
        return TRUE;
    }
    return CDialog::OnCmdMsg(nID, nCode);
}

LRESULT CMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IGNORED)
        return 0;
    return CDialog::WindowProc(message, wParam, lParam);
}
