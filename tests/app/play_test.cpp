/*
 * Plays clicks, Mix, an unhandled message and Escape on a real main window, then checks the board,
 * the panel text and the number of paints. Each test calls StartUp first, since the board is
 * played only after its three ticks. SendMessage returns once the handler is done, so results can
 * be read straight after a click. Paint counts hold only if earlier paints are pumped out before
 * CPaintCount is created.
 */
#include "main_dlg_fixture.h"

namespace {

// The first cell holding a tile with a hole beside it.
bool FindMovableTile(const CBoard& board, int& col, int& row)
{
    // FindHole answers with the cell itself when no hole adjoins it. On failure col and row end
    // past the board, so callers assert the result before indexing with them.
    for (row = 0; row < board.m_tiles.m_nHeight; ++row)
        for (col = 0; col < board.m_tiles.m_nWidth; ++col)
            if ((board.m_tiles[row][col].m_nFlags & TILE_MOVABLE) && !(board.FindHole(col, row) == CVec2(col, row)))
                return true;
    return false;
}

TEST_F(MainDlgTest, ClickNextToTheHoleSlidesInTenFramesAndCountsOneMove)
{
    StartUp();
    CBoard& board = m_pDlg->m_board;
    int col = 0, row = 0;
    ASSERT_TRUE(FindMovableTile(board, col, row));
    // Read before the click, which swaps what these cells hold.
    const CVec2 hole = board.FindHole(col, row);
    const int home = board.m_tiles[row][col].m_nHome;
    // What the start-up left to paint is painted before the player clicks.
    PumpWaitingMessages();

    CPaintCount paints;
    // Cells are 50 by 40 pixels: column 2, row 1 is clicked at 110,50.
    ClickAt(col * 50 + 10, row * 40 + 10);

    EXPECT_EQ(paints.Paints(), board.IsSolved() ? 11 : 10);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    EXPECT_EQ(board.m_nMoves, 1);
    EXPECT_EQ(board.m_tiles[hole.y][hole.x].m_nHome, home);
    EXPECT_NE(board.m_tiles[row][col].m_nFlags & TILE_HOLE, 0);
    EXPECT_EQ(PanelText(IDC_MOVES), "1");
}

TEST_F(MainDlgTest, ClickThatMovesNothingStillRefreshesThePanel)
{
    StartUp();
    CBoard& board = m_pDlg->m_board;
    int col = 0, row = 0;
    ASSERT_TRUE(FindMovableTile(board, col, row));
    const CVec2 hole = board.FindHole(col, row);
    // A wrong text first, so that reading 0 later proves the panel was rewritten.
    m_pDlg->m_panel.SetDlgItemText(IDC_MOVES, "stale");

    CPaintCount paints;
    ClickAt(hole.x * 50 + 25, hole.y * 40 + 20);   // the hole itself
    ClickAt(-10, 5);                                // outside the board
    EXPECT_EQ(paints.Paints(), 0);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_EQ(PanelText(IDC_MOVES), "0");
}

TEST_F(MainDlgTest, MixShufflesInAHundredShownPassesWithTheCounterAtZero)
{
    StartUp();
    ClickAt(0, 0);
    int col = 0, row = 0;
    ASSERT_TRUE(FindMovableTile(m_pDlg->m_board, col, row));
    ClickAt(col * 50 + 1, row * 40 + 1);
    // Without a counted move, the zero after Mix would prove nothing.
    ASSERT_EQ(m_pDlg->m_board.m_nMoves, 1);
    // What the clicks left to paint is painted before the Mix.
    PumpWaitingMessages();

    CPaintCount paints;
    m_pDlg->SendMessage(WM_COMMAND, ID_MIX, 0);
    // A hundred passes, each showing the board and the counter.
    EXPECT_EQ(paints.Paints(), 200);
    EXPECT_EQ(m_pDlg->m_board.m_nMoves, 0);
    EXPECT_EQ(PanelText(IDC_MOVES), "0");
    // The one pause is from the start-up; Mix adds none.
    EXPECT_EQ(m_pauses.size(), 1u);
}

TEST_F(MainDlgTest, MessageIgnoredIsAnsweredWithZero)
{
    StartUp();
    EXPECT_EQ(m_pDlg->SendMessage(1124, 7, 9), 0);
    EXPECT_EQ(m_pDlg->SendMessage(CMainDlg::WM_IGNORED, 0, 0), 0);
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
}

TEST_F(MainDlgTest, EscapeDoesNothing)
{
    StartUp();
    // A dialog turns the Escape key into this command.
    m_pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
    EXPECT_EQ(CMainDlg::s_nStartState, 0);
}

}  // namespace
