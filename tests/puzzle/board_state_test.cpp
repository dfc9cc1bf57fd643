/*
 * Checks the board's state apart from ordinary play: what a new board holds, when it is ready,
 * when it counts as solved and what a swap exchanges. Constructing a board also sizes g_workField
 * and g_texture, which all boards share. A board lacking a picture, a positive tile size or cells
 * ignores clicks, drawing and slide steps, and a shuffle only clears its move counter.
 */
#include "imaging/filter_field.h"
#include "puzzle/board.h"

#include <gtest/gtest.h>

#include "board_setup.h"

namespace {

using namespace boardtest;

TEST(BoardTest, NewBoardIsEmptyAndSizesTheSharedGrids)
{
    CBoard board;
    EXPECT_FALSE(board.IsReady());
    EXPECT_FALSE(board.IsSolved());
    EXPECT_EQ(board.m_tiles.m_nWidth, 0);
    EXPECT_EQ(board.m_background.m_nWidth, 0);
    EXPECT_EQ(board.m_pPicture, nullptr);
    const int fields[] = {board.m_nSlideSteps, board.m_nMoves,    board.m_nTileWidth,
                          board.m_nTileHeight, board.m_nClickCol, board.m_nClickRow,
                          board.m_nHoleCol,    board.m_nHoleRow};
    for (int value : fields)
        EXPECT_EQ(value, 0);

    // The field is two cells wider and higher than the 80 by 60 texture, which gives 82 * 62 =
    // 5084 values.
    EXPECT_EQ(g_workField.m_nWidth, 82);
    EXPECT_EQ(g_workField.m_nHeight, 62);
    EXPECT_EQ(g_workField.m_storage.m_nCount, 5084);
    for (const CFlatArray<float>& line : g_workField.m_lines)
        EXPECT_EQ(line.m_nCount, 82);
    EXPECT_EQ(g_texture.m_nWidth, 80);
    EXPECT_EQ(g_texture.m_nHeight, 60);
    EXPECT_EQ(g_texture.m_storage.m_nCount, 4800);
}

TEST(BoardTest, SecondBoardKeepsTheSharedGrids)
{
    CBoard first;
    // Addresses are compared, not sizes, because a second constructor that allocated the grids
    // again would leave the sizes equal but invalidate pointers into them.
    const float* field = g_workField.m_storage.m_pData;
    const CColor* texture = g_texture.m_storage.m_pData;
    CBoard second;
    EXPECT_EQ(g_workField.m_storage.m_pData, field);
    EXPECT_EQ(g_texture.m_storage.m_pData, texture);
}

TEST(BoardTest, DrawAllShowsEveryCellAtRest)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "HWTTTT/TTTTTT/TTTTWH");
    ASSERT_TRUE(board.IsReady());
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
    // The setup has already drawn the board, so it is wiped first to make the second check depend
    // on DrawAll alone.
    picture.Fill(kBlack);
    board.DrawAll();
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
}

// Each way of not being ready, applied to an otherwise playable board.
struct NotReadyCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*spoil)(CBoard&);
};

void PrintTo(const NotReadyCase& c, std::ostream* os) { *os << c.name; }

class NotReadyTest : public ::testing::TestWithParam<NotReadyCase>
{
};

TEST_P(NotReadyTest, EveryOperationDoesNothing)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TH/TT");
    GetParam().spoil(board);
    EXPECT_FALSE(board.IsReady());
    // One flat colour reveals any drawing, and the odd field values below reveal any write to the
    // click or hole cell.
    picture.Fill(kMagenta);
    board.m_nMoves = 3;
    board.m_nClickCol = -7;
    board.m_nHoleCol = -8;
    // Taken after the spoiling, since two of the cases leave no cells to list.
    const auto homes = Homes(board);

    board.Click(25, 20, false);  // would move the tile left of the hole
    board.Click(25, 20, true);
    board.DrawAll();
    EXPECT_FALSE(board.IsSolved());
    EXPECT_EQ(board.m_nMoves, 3);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    // Set by hand because a board that is not ready cannot start a slide.
    board.m_nSlideSteps = 2;
    board.StepSlide();
    EXPECT_EQ(board.m_nSlideSteps, 2);
    // A slide still running makes clicks do nothing, which would hide whether the shuffle stopped
    // because the board is not ready.
    board.m_nSlideSteps = 0;
    board.Shuffle(50);

    EXPECT_EQ(board.m_nMoves, 0);  // a shuffle clears the counter even so
    EXPECT_EQ(board.m_nClickCol, -7);
    EXPECT_EQ(board.m_nHoleCol, -8);
    EXPECT_EQ(Homes(board), homes);
    // ASSERT ends the test at the first wrong pixel instead of reporting thousands.
    for (const CColor& pixel : Pixels(picture))
        ASSERT_EQ(pixel, kMagenta);
}

// Each entry spoils a single condition of an otherwise complete board. The last one has two rows
// of zero width, so checking the height alone would not be enough.
const NotReadyCase kNotReady[] = {
    {"NoPicture", [](CBoard& b) { b.m_pPicture = nullptr; }},
    {"ZeroTileWidth", [](CBoard& b) { b.m_nTileWidth = 0; }},
    {"NegativeTileHeight", [](CBoard& b) { b.m_nTileHeight = -40; }},
    {"NoCells", [](CBoard& b) { b.m_tiles.Free(); }},
    {"RowsWithoutColumns", [](CBoard& b) { ASSERT_TRUE(b.m_tiles.Resize(0, 2)); }},
};

INSTANTIATE_TEST_SUITE_P(Boards, NotReadyTest, ::testing::ValuesIn(kNotReady),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardTest, IsSolvedComparesEveryTileAndWallWithItsPlace)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTW/TTH");
    EXPECT_TRUE(board.IsSolved());

    board.Click(75, 60, false);  // the tile left of the hole moves right
    EXPECT_FALSE(board.IsSolved());
    board.Click(125, 60, false);  // and back
    EXPECT_TRUE(board.IsSolved());

    board.m_tiles[1][2].m_nHome = 0;  // a hole's home is never looked at
    EXPECT_TRUE(board.IsSolved());
    board.m_tiles[0][2].m_nHome = 5;  // a wall's is
    EXPECT_FALSE(board.IsSolved());
    // Puts the wall's own index back, 0 * 3 + 2, so that the next check can fail only because of
    // the slide.
    board.m_tiles[0][2].m_nHome = 2;

    board.m_nSlideSteps = 4;
    EXPECT_FALSE(board.IsSolved());
}

TEST(BoardTest, SwapCellsTradesContentButNotPlacesAndDrawsNothing)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TT/TH");
    const auto before = Pixels(picture);
    // These refer to cells, so after the swap a is still the upper cell but holds the other's
    // content; faces and colours are therefore saved beforehand.
    CTile& a = board.m_tiles[0][1];
    CTile& b = board.m_tiles[1][1];
    const CColor* aFace = a.m_storage.m_pData;
    const CColor* bFace = b.m_storage.m_pData;
    const CColor aLine = a.m_lineColor;
    const CColor bLine = b.m_lineColor;

    // Arguments are column, row, column, row, whereas m_tiles is indexed by row first.
    board.SwapCells(1, 0, 1, 1);

    EXPECT_EQ(a.m_storage.m_pData, bFace);
    EXPECT_EQ(b.m_storage.m_pData, aFace);
    EXPECT_EQ(a.m_nFlags, TILE_HOLE);
    EXPECT_EQ(b.m_nFlags, TILE_SOLID | TILE_MOVABLE);
    // The hole carries its home along: it was set up in column 1 of row 1, index 1 * 2 + 1 = 3.
    EXPECT_EQ(a.m_nHome, 3);
    EXPECT_EQ(b.m_nHome, 1);
    EXPECT_EQ(a.m_lineColor, bLine);
    EXPECT_EQ(b.m_lineColor, aLine);
    EXPECT_EQ(a.m_nX, 50);
    EXPECT_EQ(a.m_nY, 0);
    EXPECT_EQ(b.m_nX, 50);
    EXPECT_EQ(b.m_nY, 40);
    // SwapCells leaves the picture out of date, so the caller has to redraw both cells.
    EXPECT_EQ(Pixels(picture), before);
}

}  // namespace
