#include "app/main_dlg.h"
#include "raster/color.h"
#include "ui/numbered_faces.h"

// Gives the display window the selected layout's size and the board picture
// the same size (columns x tile width by rows x tile height).
void CMainDlg::SizeDisplay()
{
    m_display.MoveWindow(0, 0, m_nTileWidth * m_nCols, m_nRows * m_nTileHeight, TRUE);
    CRect client;
    m_display.GetClientRect(&client);
    client.NormalizeRect();
    m_display.ResizeSurface(client.Width(), client.Height());
}

void CMainDlg::SelectLevel(int index)
{
    if (m_levels.m_nCount == 0)
        return;
    if (index < 0)
        index = 0;
    if (index > m_levels.m_nCount - 1)
        index = m_levels.m_nCount - 1;

    CLevel& level = m_levels[index];
    m_nCols = level.m_nWidth;
    m_nRows = level.m_nHeight;
    level.m_nTileWidth = m_nTileWidth;
    level.m_nTileHeight = m_nTileHeight;

    SizeDisplay();
    CDibPixels& picture = m_display.m_surface.m_pixels;
    picture.Fill(kBoardBackground);
    m_panel.SetDlgItemText(IDC_NAME, level.m_name.c_str());

    PaintNumberedFaces(m_display.m_surface, m_nCols, m_nRows, m_nTileWidth, m_nTileHeight);
    m_board.Build(level, &picture, &picture);

    LayoutWindows();
    UpdatePanel();
    InvalidateRect(nullptr, TRUE);
    m_display.Redraw();

    // The player gets a look at the solved board before it is shuffled.
    Sleep(SOLVED_PAUSE_MS);
    OnMix();
}

// Each pass is shown at once, so the shuffle plays as an animation.
void CMainDlg::OnMix()
{
    for (int pass = 0; pass < MIX_PASSES; ++pass) {
        m_board.Shuffle(MIX_ATTEMPTS);
        m_display.Redraw();
        UpdatePanel();
    }
    // A click made while the game held the board (its look at the solved
    // board, the shuffle) was aimed at a board no longer shown: it is
    // dropped, as piled-up ticks are, not played on this one.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}
