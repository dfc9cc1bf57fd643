/*
 * Checks which pixels a line plots and what state it leaves behind. Each case moves the cursor to
 * the start, draws once on a zeroed matrix and compares every cell with the expected set. Both end
 * points belong to the line, parts outside the matrix are dropped, and the cursor still finishes
 * on the requested target. An image test repeats the clipping with colours.
 */
#include "raster/image.h"
#include "raster/matrix.h"

#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Point = std::pair<int, int>;

struct LineCase
{
    const char* name;
    int width, height;
    Point from, to;
    std::vector<Point> plotted;  // the pixels inside the matrix, in any order
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineToTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LineToTest, PlotsExactlyThePixelsAndEndsOnTheTarget)
{
    const LineCase& c = GetParam();
    CMatrix<int> m;
    ASSERT_TRUE(m.Resize(c.width, c.height));
    m.Fill(0);
    m.SetPen(1);
    m.MoveTo(c.from.first, c.from.second);
    m.LineTo(c.to.first, c.to.second);

    // The set makes the comparison independent of plotting order and lets each cell be looked up
    // by its coordinates.
    const std::set<Point> expected(c.plotted.begin(), c.plotted.end());
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(m[y][x], expected.count({x, y}) ? 1 : 0) << "at " << x << "," << y;
    // The target counts even when it lies outside: ClippedBothEnds must leave the cursor at x = 5
    // in a matrix 4 wide.
    EXPECT_EQ(m.m_nCurX, c.to.first);
    EXPECT_EQ(m.m_nCurY, c.to.second);
    EXPECT_EQ(m.m_pen, 1);
}

const LineCase kLines[] = {
    {"XMajor", 6, 6, {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    {"YMajor", 6, 6, {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    {"AntiDiagonal", 6, 6, {4, 0}, {0, 4}, {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},
    {"BackwardsXMajor", 6, 6, {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
    {"SinglePixel", 6, 6, {3, 4}, {3, 4}, {{3, 4}}},
    {"Vertical", 6, 6, {2, 5}, {2, 3}, {{2, 5}, {2, 4}, {2, 3}}},
    {"ClippedBothEnds", 4, 4, {-2, 1}, {5, 1}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
    {"LeavesTheImage", 4, 4, {2, 2}, {6, 6}, {{2, 2}, {3, 3}}},
    {"WhollyOutside", 4, 4, {-5, -5}, {-1, -9}, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, LineToTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineToImageTest, ClippedLineOnPixelsKeepsThePen)
{
    CImage image;
    ASSERT_TRUE(image.Resize(3, 3));
    image.Fill(kBlack);
    image.SetPen(kRed);
    image.MoveTo(-3, 1);
    image.LineTo(7, 1);
    EXPECT_EQ(image.m_pen, kRed);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image[0][x], kBlack);
        EXPECT_EQ(image[1][x], kRed);
        EXPECT_EQ(image[2][x], kBlack);
    }
}

}  // namespace
