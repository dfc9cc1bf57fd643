/*
 * Steps the main dialog through its start-up and checks counter, sizes, pixels and panel after
 * each tick. The expected countdown in s_nStartState is 3, 2, 1, 0, and the solved board can be
 * seen only during the pause inside the third tick. Tests therefore set m_onPause before that
 * tick, collect what they need in locals captured by reference, and assert on them once the tick
 * has returned.
 */
#include "main_dlg_fixture.h"
#include "platform/test_view.h"

#include <cstring>

namespace {

bool AllPixels(const CMatrixView<CColor>& picture, CColor colour)
{
    for (int y = 0; y < picture.m_nHeight; ++y)
        for (int x = 0; x < picture.m_nWidth; ++x)
            if (picture[y][x] != colour)
                return false;
    return true;
}

TEST_F(MainDlgTest, StartUpRunsThreeTicksInOrder)
{
    EXPECT_EQ(CMainDlg::s_nStartState, 3);

    Tick();
    EXPECT_EQ(CMainDlg::s_nStartState, 2);
    EXPECT_EQ(m_pDlg->m_nCols, 4);
    EXPECT_EQ(m_pDlg->m_nRows, 4);
    // With tiles of 50 by 40 pixels, 4 columns and 4 rows give 200 by 160.
    EXPECT_EQ(Picture().m_nWidth, 200);
    EXPECT_EQ(Picture().m_nHeight, 160);
    CRect board, top;
    m_pDlg->GetWindowRect(&board);
    m_pDlg->m_pStrips[0].GetWindowRect(&top);
    EXPECT_EQ(board.Width(), 200);
    EXPECT_EQ(board.Height(), 160);
    // The top strip reaches 24 pixels past the board on both sides, so it is 248 wide; it is 10
    // high and ends 6 above the board.
    EXPECT_EQ(top, CRect(board.left - 24, board.top - 16, board.left + 224, board.top - 6));
    EXPECT_TRUE(m_pauses.empty());

    Tick();
    EXPECT_EQ(CMainDlg::s_nStartState, 1);
    EXPECT_TRUE(AllPixels(Picture(), kGreen));

    bool solvedDuringPause = false;
    m_onPause = [&] {
        // Recorded here because the same tick leaves the board unsolved by the time it returns.
        solvedDuringPause = m_pDlg->m_board.IsSolved() && m_pDlg->m_board.m_nMoves == 0;
        EXPECT_EQ(PanelText(IDC_NAME), "Classic 15");
        EXPECT_EQ(PanelText(IDC_MOVES), "0");
        EXPECT_TRUE(m_pDlg->m_panel.m_display.IsWindowVisible());
    };
    Tick();
    EXPECT_EQ(CMainDlg::s_nStartState, 0);
    EXPECT_EQ(m_pauses, std::vector<DWORD>{2000});
    EXPECT_TRUE(solvedDuringPause);
    EXPECT_FALSE(m_pDlg->m_board.IsSolved());
    EXPECT_EQ(m_pDlg->m_board.m_nMoves, 0);
    EXPECT_FALSE(m_pDlg->m_panel.m_display.IsWindowVisible());
}

TEST_F(MainDlgTest, TicksAfterStartUpChangeNothing)
{
    StartUp();
    CImage before;
    before.Resize(Picture().m_nWidth, Picture().m_nHeight);
    before.Blit(Picture(), 0, 0, -1, -1, 0, 0);

    Tick();
    Tick();
    EXPECT_EQ(CMainDlg::s_nStartState, 0);
    EXPECT_EQ(m_pauses.size(), 1u);
    // Rows are compared one at a time over the visible width, so the two images need not store
    // their rows contiguously.
    for (int y = 0; y < before.m_nHeight; ++y)
        ASSERT_EQ(std::memcmp(before[y], Picture()[y], sizeof(CColor) * before.m_nWidth), 0);
}

TEST_F(MainDlgTest, TickDropsTicksQueuedMeanwhile)
{
    m_pDlg->PostMessage(WM_TIMER, CMainDlg::TIMER_STARTUP, 0);
    m_pDlg->PostMessage(WM_TIMER, CMainDlg::TIMER_STARTUP, 0);
    Tick();
    MSG msg;
    EXPECT_FALSE(::PeekMessage(&msg, m_pDlg->m_hWnd, WM_TIMER, WM_TIMER, TestView::PM_NOREMOVE));
    // One step down from 3: the two queued messages did not advance the start-up.
    EXPECT_EQ(CMainDlg::s_nStartState, 2);
}

// The first solved board is the same at every start: numbers are black
// glyphs on the faces, and the hole shows its number marked in grey.
TEST_F(MainDlgTest, SolvedBoardHasBlackNumbersAndAGreyNumberInTheHole)
{
    int black = 0, grey = 0;
    m_onPause = [&] {
        const CDibPixels& picture = Picture();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                black += picture[y][x] == kBlack;  // tile "1"
        for (int y = 120; y < 160; ++y)
            for (int x = 150; x < 200; ++x)
                grey += picture[y][x] == kGrey;  // the hole, "16"
    };
    StartUp();
    EXPECT_GT(black, 10);
    EXPECT_GT(grey, 10);
}

}  // namespace
