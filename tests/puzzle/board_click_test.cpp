/*
 * Clicks pixel positions on boards built from letter maps and checks which cell is hit, which hole
 * is found and which tile moves. Click turns the pixel into a cell, and for a tile on the board
 * asks FindHole for a neighbouring hole; a tile with one trades places with it. With false as the
 * last argument the move finishes inside the call, so homes and picture can be compared at once.
 * FindHole reports failure by returning the cell it was given.
 */
#include "puzzle/board.h"

#include <gtest/gtest.h>

#include "board_setup.h"

namespace {

using namespace boardtest;

// Lies outside every board used here, so a hole field that still holds it proves that the click
// ended before the neighbour search stored an answer.
constexpr int kUntouched = -9;

struct ClickCase
{
    const char* name;
    int x, y;
    int col, row;          // the cell the click lands in
    int holeCol, holeRow;  // the neighbour search's answer, or kUntouched
    bool moves;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of the
// case type; without it a failure prints the raw bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickTest : public ::testing::TestWithParam<ClickCase>
{
};

// "Classic 15": the hole is the bottom-right cell, column 3 of row 3.
TEST_P(ClickTest, OnClassic15)
{
    const ClickCase& c = GetParam();
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTTT/TTTT/TTTT/TTTH");
    board.m_nHoleCol = board.m_nHoleRow = kUntouched;
    auto homes = Homes(board);

    board.Click(c.x, c.y, false);

    EXPECT_EQ(board.m_nClickCol, c.col);
    EXPECT_EQ(board.m_nClickRow, c.row);
    EXPECT_EQ(board.m_nHoleCol, c.holeCol);
    EXPECT_EQ(board.m_nHoleRow, c.holeRow);
    EXPECT_EQ(board.m_nMoves, c.moves ? 1 : 0);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    // Homes are row-major with four columns: a click at (150, 80) hits column 3 of row 2, index
    // 11, which trades with the hole at 15.
    if (c.moves)
        std::swap(homes[c.row * 4 + c.col], homes[15]);
    EXPECT_EQ(Homes(board), homes);
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
}

// Cells are 50 by 40 pixels. Integer division drops the fraction towards zero, so x = -25 gives
// column 0 and still counts as a hit, while -50 gives -1 and is outside. The clicked cell is
// stored even when it is off the board.
const ClickCase kClicks[] = {
    {"CornerOfTheTileAbove", 150, 80, 3, 2, 3, 3, true},
    {"TileLeftOfTheHole", 100, 159, 2, 3, 3, 3, true},
    {"LastPixelBeforeABoundary", 149, 79, 2, 1, 2, 1, false},
    {"NoHoleNextToIt", 99, 130, 1, 3, 1, 3, false},
    {"OnTheHole", 175, 150, 3, 3, kUntouched, kUntouched, false},
    {"LeftOfTheBoardTruncatesToColumn0", -25, 130, 0, 3, 0, 3, false},
    {"FullTileLeftOfTheBoard", -50, 130, -1, 3, kUntouched, kUntouched, false},
    {"RightOfTheBoard", 200, 130, 4, 3, kUntouched, kUntouched, false},
    {"BelowTheBoard", 150, 160, 3, 4, kUntouched, kUntouched, false},
    {"AboveTheBoard", 150, -40, 3, -1, kUntouched, kUntouched, false},
};

INSTANTIATE_TEST_SUITE_P(Points, ClickTest, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct FindHoleCase
{
    const char* name;
    const char* map;
    int col, row;
    int holeCol, holeRow;
};

void PrintTo(const FindHoleCase& c, std::ostream* os) { *os << c.name; }

class FindHoleTest : public ::testing::TestWithParam<FindHoleCase>
{
};

TEST_P(FindHoleTest, SearchesLeftUpRightDown)
{
    const FindHoleCase& c = GetParam();
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, c.map);
    EXPECT_EQ(board.FindHole(c.col, c.row), CVec2(c.holeCol, c.holeRow));
}

// The first three rows fix the order pair by pair. The wrap rows place a hole next to the cell in
// row-major order only: in "TTH/TTT" cell (0,1) has index 3 and the hole index 2.
const FindHoleCase kSearches[] = {
    {"LeftBeatsUp", "TH/HT", 1, 1, 0, 1},
    {"RightBeatsDown", "TH/HT", 0, 0, 1, 0},
    {"UpBeatsRight", "HT/TH/TT", 0, 1, 0, 0},
    {"Down", "TT/TH", 1, 0, 1, 1},
    {"NoneGivesTheCell", "TTH/TTT", 0, 0, 0, 0},
    {"DiagonalIsNotANeighbour", "TTH/TTT", 1, 1, 1, 1},
    {"LeftEdgeDoesNotWrap", "TTH/TTT", 0, 1, 0, 1},
    {"RightEdgeDoesNotWrap", "TTT/HTT", 2, 0, 2, 0},
    {"WallIsNotAHole", "TWT/TTH", 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Maps, FindHoleTest, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClickTest, TileWithTwoHolesGoesToTheFirstFound)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TH/HT");
    board.Click(75, 60, false);  // holes left and above: goes left
    EXPECT_EQ(Homes(board), (std::vector<int>{0, kHole, 3, kHole}));
    board.Click(25, 20, false);  // holes right and below: goes right
    EXPECT_EQ(Homes(board), (std::vector<int>{kHole, 0, 3, kHole}));
    EXPECT_EQ(board.m_nMoves, 2);
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
}

TEST(ClickTest, WallNeverMoves)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TWH/TTT");
    // The wall has a hole on its right, so this marker would be overwritten if the search ran for
    // walls.
    board.m_nHoleCol = kUntouched;
    const auto before = Pixels(picture);
    board.Click(75, 20, false);
    board.Click(75, 20, true);
    EXPECT_EQ(board.m_nClickCol, 1);
    EXPECT_EQ(board.m_nHoleCol, kUntouched);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    EXPECT_EQ(Pixels(picture), before);
}

TEST(ClickTest, BoardWithoutHolesIgnoresEveryClick)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TT/TT");
    const auto before = Pixels(picture);
    // The 100 by 80 picture is sampled every 10 pixels, and the flag alternates along x, so each
    // cell gets both instant and sliding clicks.
    for (int y = 0; y < 80; y += 10)
        for (int x = 0; x < 100; x += 10)
            board.Click(x, y, x % 20 == 0);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    EXPECT_EQ(Homes(board), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Pixels(picture), before);
}

}  // namespace
