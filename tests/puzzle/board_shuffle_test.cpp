/*
 * Checks how Shuffle turns random draws into moves. Each attempt on a board with a hole takes one
 * value from VexRand, picks a side of the first hole in reading order and tries to move the cell
 * there by the same rules as a click. An attempt may come to nothing, but its draw is still used
 * up. The parameterized test forces the draw to reach each direction, while the others run on the
 * sequence the FreshRandTest fixture provides.
 */
#include "puzzle/board.h"
#include "raster/vex_rand.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/fresh_rand.h"

#include "board_setup.h"

namespace {

using namespace boardtest;

// Forced takes no arguments, so the case's value reaches it through this variable, which must be
// set before Shuffle runs.
int s_nForced = 0;
int Forced() { return s_nForced; }

using ShuffleTest = FreshRandTest;

struct AttemptCase
{
    const char* name;
    const char* map;
    int draw;  // the value VexRand returns
    bool moves;
    // Read only when moves is true; the other rows fill these with zeros.
    int fromCol, fromRow, toCol, toRow;
};

void PrintTo(const AttemptCase& c, std::ostream* os) { *os << c.name; }

class ShuffleAttemptTest : public ::testing::TestWithParam<AttemptCase>
{
protected:
    // The source is set outside the fixture and would otherwise keep feeding the forced value to
    // later tests.
    void TearDown() override { vexrand::SetSource(nullptr); }
};

// One attempt from a solved board: at most one tile moves, next to the first
// hole in reading order, and the counter ends at 0 whatever happened.
TEST_P(ShuffleAttemptTest, OneAttempt)
{
    const AttemptCase& c = GetParam();
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, c.map);
    const int cols = board.m_tiles.m_nWidth;
    auto homes = Homes(board);
    const auto before = Pixels(picture);
    s_nForced = c.draw;
    vexrand::SetSource(Forced);
    const std::uint64_t draws = vexrand::DrawCount();
    // Starts away from 0 so that the reset shows, even in cases where no tile moves.
    board.m_nMoves = 5;

    board.Shuffle(1);

    // The count keeps running across tests, so only the difference means anything; forced draws
    // are counted too.
    EXPECT_EQ(vexrand::DrawCount(), draws + 1);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_EQ(board.m_nSlideSteps, 0);
    if (c.moves) {
        std::swap(homes[c.fromRow * cols + c.fromCol], homes[c.toRow * cols + c.toCol]);
        // Holds only if the destination was a hole at the start, so this also catches a wrong row
        // in the table.
        EXPECT_EQ(homes[c.fromRow * cols + c.fromCol], kHole);
        EXPECT_EQ(Homes(board), homes);
        EXPECT_TRUE(ShowsCellsAtRest(board, picture));
    } else {
        EXPECT_EQ(Homes(board), homes);
        EXPECT_EQ(Pixels(picture), before);
    }
}

// As an example, 32767 % 100 is 67 and 67 % 4 is 3, the cell below; on Classic 15 that is row 4,
// off the board. In the Pit maps the first hole is (2,2), whose right and lower neighbours are
// holes as well, so only draws for left and above move a tile.
const AttemptCase kAttempts[] = {
    // d = draw % 100 % 4: 0 left of the hole, 1 right, 2 above, 3 below.
    {"Classic15Left", "TTTT/TTTT/TTTT/TTTH", 0, true, 2, 3, 3, 3},
    {"Classic15RightIsOutside", "TTTT/TTTT/TTTT/TTTH", 1, false, 0, 0, 0, 0},
    {"Classic15Above", "TTTT/TTTT/TTTT/TTTH", 102, true, 3, 2, 3, 3},
    {"Classic15BelowIsOutside", "TTTT/TTTT/TTTT/TTTH", 32767, false, 0, 0, 0, 0},
    {"PitLeft", "TTTTTT/TTTTTT/TTHHTT/TTHHTT/TTTTTT/TTTTTT", 4, true, 1, 2, 2, 2},
    {"PitRightIsAHole", "TTTTTT/TTTTTT/TTHHTT/TTHHTT/TTTTTT/TTTTTT", 5, false, 0, 0, 0, 0},
    {"PitAbove", "TTTTTT/TTTTTT/TTHHTT/TTHHTT/TTTTTT/TTTTTT", 6, true, 2, 1, 2, 2},
    {"PitBelowIsAHole", "TTTTTT/TTTTTT/TTHHTT/TTHHTT/TTTTTT/TTTTTT", 7, false, 0, 0, 0, 0},
    {"Column0LeftHitsTheHoleItself", "HT/TT", 0, false, 0, 0, 0, 0},
    {"Row0AboveHitsTheHoleItself", "HT/TT", 2, false, 0, 0, 0, 0},
    {"WallRightOfTheHole", "HWTTTT/TTTTTT/TTTTWH", 1, false, 0, 0, 0, 0},
    {"BelowTheFirstHoleOfQuestionMark", "HWTTTT/TTTTTT/TTTTWH", 3, true, 0, 1, 0, 0},
    // The tile below the first hole has another hole on its left, and left
    // is searched first: it moves there and the first hole stays.
    {"BelowGoesLeftIntoAnotherHole", "TH/HT", 3, true, 1, 1, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Directions, ShuffleAttemptTest, ::testing::ValuesIn(kAttempts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShuffleTest, EveryAttemptDrawsOnceAndNoMoveIsCounted)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTTT/TTTT/TTTT/TTTH");
    board.m_nMoves = 9;
    const std::uint64_t draws = vexrand::DrawCount();
    board.Shuffle(10);
    EXPECT_EQ(vexrand::DrawCount(), draws + 10);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
}

TEST_F(ShuffleTest, NoAttemptsChangesNothingButTheCounter)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTTT/TTTT/TTTT/TTTH");
    const std::uint64_t draws = vexrand::DrawCount();
    // A negative count must behave like zero; the same board serves both rounds because neither
    // may change it.
    for (int attempts : {0, -3}) {
        board.m_nMoves = 4;
        board.Shuffle(attempts);
        EXPECT_EQ(board.m_nMoves, 0);
    }
    EXPECT_EQ(vexrand::DrawCount(), draws);
    EXPECT_TRUE(board.IsSolved());
}

TEST_F(ShuffleTest, BoardWithoutHolesIsNeverChanged)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTT/TWT");
    const auto before = Pixels(picture);
    const std::uint64_t draws = vexrand::DrawCount();
    board.Shuffle(100);
    EXPECT_EQ(vexrand::DrawCount(), draws);  // no hole, so no attempt draws
    // The wall shows its home 4 here, since Homes replaces only holes with kHole.
    EXPECT_EQ(Homes(board), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Pixels(picture), before);
}

// However long the shuffle, walls stay home, holes keep their number and
// every tile is still on the board exactly once.
TEST_F(ShuffleTest, LongShuffleKeepsTheBoardWhole)
{
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, "TTTTTT/TTTWTT/TWTTTT/TTTTWT/TTWTTT/TTTTTH");
    // Each call goes on from the board the last one left, 1000 attempts in total.
    for (int pass = 0; pass < 100; ++pass)
        board.Shuffle(10);
    auto homes = Homes(board);
    // Row-major indices of the walls in the six-column map: the W in column 3 of row 1 is 1 * 6 +
    // 3 = 9.
    for (int wall : {9, 13, 22, 26})
        EXPECT_EQ(homes[wall], wall);
    EXPECT_EQ(std::count(homes.begin(), homes.end(), kHole), 1);
    EXPECT_FALSE(board.IsSolved());
    // kHole is -1 and sorts to the front, so erasing the first element leaves the 35 tiles and
    // walls. A lost or doubled one would break the run from 0 to 34.
    std::sort(homes.begin(), homes.end());
    homes.erase(homes.begin());
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(homes[i], i);
    EXPECT_EQ(board.m_nMoves, 0);
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));
}

}  // namespace
