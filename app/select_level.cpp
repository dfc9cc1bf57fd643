#include "app/main_dlg.h"
#include "imaging/bulged_face.h"
#include "raster/color.h"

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

// Every cell, walls and holes included, gets a fresh cushion and its number
// in black; the build later marks exactly those black glyphs into the board
// background, so a hole shows its own number in grey.
void CMainDlg::PaintFaces()
{
    CDibPixels& picture = m_display.m_surface.m_pixels;
    CDC& dc = m_display.m_surface.m_dc;
    CRect rowStart(0, 0, m_nTileWidth, m_nTileHeight);
    for (int i = 0; i < m_nRows; ++i) {
        CRect cell = rowStart;
        for (int j = 0; j < m_nCols; ++j) {
            CString number;
            number.Format("%d", i * m_nCols + j + 1);
            RenderBulgedFace(g_faceImage);
            picture.Blit(g_faceImage, cell.left, cell.top, cell.Width(), cell.Height(), 0, 0);
            dc.DrawText(number, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            cell.OffsetRect(m_nTileWidth, 0);
        }
        rowStart.OffsetRect(0, m_nTileHeight);
    }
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

    g_faceImage.Resize(m_nTileWidth, m_nTileHeight);
    PaintFaces();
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
}
