#include "main_dlg_fixture.h"

namespace {

struct LayoutCase
{
    int index;
    const char* name;
    int cols, rows;
};

// index is added to ID_LEVEL_FIRST to form the command id, so each row must keep the place its
// layout has in the game's list.
const LayoutCase kLayouts[] = {
    {0, "Classic 15", 4, 4}, {1, "Classic 24", 5, 5}, {2, "Holes 1", 5, 5}, {3, "Wall", 5, 5},
    {4, "Classic 19", 5, 4}, {5, "Classic 35", 6, 6}, {6, "WallSSS", 6, 6}, {7, "Row", 8, 3},
    {8, "Obstacle", 6, 6},   {9, "Pit", 6, 6},        {10, "Little", 4, 4}, {11, "Cap", 6, 4},
    {12, "?", 6, 3},         {13, "Tower", 3, 6},     {14, "he he", 2, 2},  {15, "he he he", 3, 3},
};

TEST_F(MainDlgTest, LayoutCommandsSelectEachLayout)
{
    StartUp();
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const size_t pauses = m_pauses.size();
        bool solvedDuringPause = false;
        m_onPause = [&] { solvedDuringPause = m_pDlg->m_board.IsSolved(); };

        m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST + c.index, 0);

        EXPECT_EQ(m_pauses.size(), pauses + 1);
        EXPECT_TRUE(solvedDuringPause);
        EXPECT_EQ(PanelText(IDC_NAME), c.name);
        EXPECT_EQ(m_pDlg->m_nCols, c.cols);
        EXPECT_EQ(m_pDlg->m_nRows, c.rows);
        EXPECT_EQ(Picture().m_nWidth, c.cols * 50);
        EXPECT_EQ(Picture().m_nHeight, c.rows * 40);
        CRect board;
        m_pDlg->GetWindowRect(&board);
        EXPECT_EQ(board.Size(), CSize(c.cols * 50, c.rows * 40));
        EXPECT_EQ(m_pDlg->m_board.m_nMoves, 0);
    }
}

TEST_F(MainDlgTest, CommandsJustOutsideTheLayoutRangeSelectNothing)
{
    StartUp();
    // Valid offsets run from 0 to 15, so these ids are the nearest on either side. The one pause
    // counted is StartUp's own.
    for (UINT id : {ID_LEVEL_FIRST - 1, ID_LEVEL_FIRST + 16}) {
        m_pDlg->SendMessage(WM_COMMAND, id, 0);
        EXPECT_EQ(m_pauses.size(), 1u) << id;
        EXPECT_EQ(PanelText(IDC_NAME), "Classic 15") << id;
    }
}

TEST_F(MainDlgTest, SelectLevelClampsItsIndex)
{
    StartUp();
    m_pDlg->SelectLevel(99);
    EXPECT_EQ(PanelText(IDC_NAME), "he he he");
    // Coming after "he he he", an ignored -1 would leave that name standing and fail.
    m_pDlg->SelectLevel(-1);
    EXPECT_EQ(PanelText(IDC_NAME), "Classic 15");
}

// "Row": numbers 1 to 24 in reading order, and the hole (row 2, column 7)
// shows the texture with 24 in grey.
TEST_F(MainDlgTest, RowShowsItsHoleNumberInGrey)
{
    StartUp();
    int grey = 0;
    m_onPause = [&] {
        const CDibPixels& picture = Picture();
        // Cells are 50 by 40 pixels: row 2 starts at y = 80, column 7 at x = 350.
        for (int y = 80; y < 120; ++y)
            for (int x = 350; x < 400; ++x)
                grey += picture[y][x] == kGrey;
        EXPECT_NE(m_pDlg->m_board.m_tiles[2][7].m_nFlags & TILE_HOLE, 0);
    };
    m_pDlg->SelectLevel(7);
    EXPECT_GT(grey, 10);
}

TEST_F(MainDlgTest, SelectingTheSameLayoutAgainGivesNewColours)
{
    StartUp();
    CColor first, second;
    m_onPause = [&] { first = Picture()[2][2]; };
    m_pDlg->SelectLevel(14);
    m_onPause = [&] { second = Picture()[2][2]; };
    m_pDlg->SelectLevel(14);
    EXPECT_NE(first, second);
}

}  // namespace

namespace {

// A left click posted on the middle of every cell of the board.
void PostClicksOnEveryCell(CMainDlg& dlg)
{
    for (int row = 0; row < dlg.m_nRows; ++row)
        for (int col = 0; col < dlg.m_nCols; ++col)
            dlg.PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(col * 50 + 25, row * 40 + 20));
}

} // namespace

// Clicks made while the game holds the board (its two seconds of the solved
// board, a shuffle) were aimed at a board the player no longer sees: none
// of them moves a tile of the board shown after.  Once the game is idle
// again, the same clicks play.
TEST_F(MainDlgTest, ClicksWhileTheBoardIsHeldAreDropped)
{
    StartUp();
    m_onPause = [this] { PostClicksOnEveryCell(*m_pDlg); };
    m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST, 0);
    PumpWaitingMessages();
    EXPECT_EQ(m_pDlg->m_board.m_nMoves, 0);
    EXPECT_EQ(PanelText(IDC_MOVES), "0");

    PostClicksOnEveryCell(*m_pDlg);
    m_pDlg->SendMessage(WM_COMMAND, ID_MIX, 0);
    PumpWaitingMessages();
    EXPECT_EQ(m_pDlg->m_board.m_nMoves, 0);

    PostClicksOnEveryCell(*m_pDlg);
    PumpWaitingMessages();
    EXPECT_GT(m_pDlg->m_board.m_nMoves, 0);
}
