/*
 * Tests a board cell, which is an image with a place, flags and a line colour. The flags decide
 * whether drawing copies the cell's face or the background, and how decoration treats the pixels.
 * Gradient images give pixel (x, y) the colour (x, y, b) with a different b per image, so a wrong
 * pixel shows both where it came from and from which image. Copying a face out of a larger image
 * and swapping two cells are covered too.
 */
#include "raster/tile.h"

#include <climits>

#include <gtest/gtest.h>

#include "support/gradient.h"

namespace {

// Stands for "not written". The gradients used beside it have blue values of 200, 50 or 9, so no
// copied pixel can equal it.
const CColor kMark(1, 2, 3);

TEST(TileTest, DefaultCell)
{
    CTile tile;
    EXPECT_EQ(tile.m_nWidth, 0);
    EXPECT_EQ(tile.m_nX, 0);
    EXPECT_EQ(tile.m_nY, 0);
    EXPECT_EQ(tile.m_nFlags, 0);
    EXPECT_EQ(tile.m_nHome, 0);
    // The line colour a cell carries until Decorate replaces it.
    EXPECT_EQ(tile.m_lineColor, CColor(250, 200, 200));
}

TEST(TileTest, DrawAtRestCopiesFaceOrItsOwnPartOfTheBackground)
{
    struct Case
    {
        const char* name;
        int flags;
        bool face;
    };
    const Case cases[] = {
        {"hole", TILE_HOLE, false},
        {"wall", TILE_SOLID, true},
        {"tile", TILE_SOLID | TILE_MOVABLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImage background, picture;
        Gradient(background, 8, 6, 200);
        ASSERT_TRUE(picture.Resize(8, 6));
        picture.Fill(kMark);
        CTile tile;
        Gradient(tile, 3, 2, 50);
        tile.m_nX = 4;
        tile.m_nY = 3;
        tile.m_nFlags = c.flags;

        tile.Draw(picture, 3, 2, background);

        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 4 && x < 7 && y >= 3 && y < 5;
                // A hole shows the background at the picture's own coordinates, not from its
                // corner: pixel (4, 3) becomes (4, 3, 200), while a face gives (0, 0, 50) there.
                const CColor expected = !inside ? kMark
                                        : c.face ? tile[y - 3][x - 4]
                                                 : background[y][x];
                EXPECT_EQ(picture[y][x], expected) << x << "," << y;
            }
    }
}

struct GrabCase
{
    const char* name;
    int cellW, cellH;  // the cell's own image
    int x, y;          // the cell's place in the 200 x 160 face image
    int w, h;          // the call
    int left, top, width, height;  // the part of the cell that receives pixels
};

void PrintTo(const GrabCase& c, std::ostream* os) { *os << c.name; }

class GrabTest : public ::testing::TestWithParam<GrabCase>
{
};

TEST_P(GrabTest, CopiesTheBlockAtTheCellsPlace)
{
    const GrabCase& c = GetParam();
    CImage faces;
    Gradient(faces, 200, 160, 9);
    CTile tile;
    ASSERT_TRUE(tile.Resize(c.cellW, c.cellH));
    tile.Fill(kMark);
    tile.m_nX = c.x;
    tile.m_nY = c.y;

    tile.Grab(faces, c.w, c.h);

    for (int j = 0; j < c.cellH; ++j)
        for (int i = 0; i < c.cellW; ++i) {
            const bool inside =
                i >= c.left && i < c.left + c.width && j >= c.top && j < c.top + c.height;
            // The sum c.x + i is evaluated only inside the expected rectangle, so the rows with
            // places near the int limits never compute an index here.
            const CColor expected = inside ? faces[c.y + j][c.x + i] : kMark;
            ASSERT_EQ(tile[j][i], expected) << i << "," << j;
        }
}

// The cell's place doubles as the source position. At x = -20 the first 20 cell columns have no
// source, so column 20 receives source column 0 and 30 columns are filled. In HugeBlockAtIntMin,
// INT_MIN + INT_MAX = -1, so the block ends before the image begins.
const GrabCase kGrabs[] = {
    {"Inside", 50, 40, 100, 80, 50, 40, 0, 0, 50, 40},
    {"RightEdgeGives20Columns", 50, 40, 180, 0, 50, 40, 0, 0, 20, 40},
    {"BottomEdge", 50, 40, 0, 150, 50, 40, 0, 0, 50, 10},
    {"SmallerBlock", 50, 40, 10, 10, 20, 5, 0, 0, 20, 5},
    {"BlockLargerThanCell", 50, 40, 10, 10, 80, 90, 0, 0, 50, 40},
    {"WholeSourceBySigns", 50, 40, 10, 10, -1, -1, 0, 0, 50, 40},
    {"LeftOfTheSource", 50, 40, -20, 0, 50, 40, 20, 0, 30, 40},
    {"AboveTheSource", 50, 40, 0, -30, 50, 40, 0, 30, 50, 10},
    {"PastTheSource", 50, 40, 200, 0, 50, 40, 0, 0, 0, 0},
    {"ZeroBlock", 50, 40, 0, 0, 0, 40, 0, 0, 0, 0},
    // Places near the ends of the int range take nothing and read nothing.
    {"PlaceAtIntMin", 50, 40, INT_MIN, INT_MIN, 50, 40, 0, 0, 0, 0},
    {"PlaceNearIntMax", 50, 40, INT_MAX - 10, 0, 50, 40, 0, 0, 0, 0},
    {"HugeBlockAtIntMin", 50, 40, INT_MIN, 0, INT_MAX, INT_MAX, 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Places, GrabTest, ::testing::ValuesIn(kGrabs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GrabTest, EmptyCellTakesNothing)
{
    CImage faces;
    Gradient(faces, 20, 20, 9);
    CTile tile;
    tile.Grab(faces, 10, 10);
    // Outside coordinates resolve to the pen, so a pixel written to a cell without area would show
    // up here.
    EXPECT_EQ(tile.m_pen, CColor());
    ASSERT_TRUE(tile.Resize(0, 4));
    tile.Grab(faces, 10, 10);
    EXPECT_EQ(tile.m_pen, CColor());
}

TEST(DecorateTest, WallGetsACheckerboardOfTheInverseCorner)
{
    struct Case
    {
        int w, h;
    };
    // With an even width, painting every second storage element would give stripes: at width 4,
    // element 4 is (0, 1), which must stay unpainted. Odd widths alone would not reveal that.
    const Case sizes[] = {{4, 2}, {5, 3}, {2, 5}, {1, 1}, {50, 40}};
    for (const Case& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.w << " x " << s.h);
        CTile wall;
        Gradient(wall, s.w, s.h, 30);
        wall[0][0] = CColor(10, 20, 30);
        // Decorate overwrites the wall, so a second copy supplies the colours expected on the
        // unpainted squares.
        CImage before;
        Gradient(before, s.w, s.h, 30);
        before[0][0] = wall[0][0];
        wall.m_nFlags = TILE_SOLID;

        wall.Decorate();

        // Each channel becomes 255 minus the corner's: 10, 20, 30 give 245, 235, 225. The corner
        // is itself painted, so its colour has to be read first.
        const CColor inverse(245, 235, 225);
        EXPECT_EQ(wall.m_lineColor, inverse);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                ASSERT_EQ(wall[y][x], (x + y) % 2 == 0 ? inverse : before[y][x]) << x << "," << y;
    }
}

TEST(DecorateTest, HoleIsFilledGrey100)
{
    CTile hole;
    Gradient(hole, 4, 2, 30);
    hole.m_nFlags = TILE_HOLE;
    hole.Decorate();
    EXPECT_EQ(hole.m_lineColor, CColor(100, 100, 100));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hole.m_storage[i], CColor(100, 100, 100));
}

TEST(DecorateTest, NumberedTileOnlyTakesItsLineColour)
{
    CTile tile;
    Gradient(tile, 4, 2, 30);
    tile.m_nFlags = TILE_SOLID | TILE_MOVABLE;
    tile.Decorate();
    EXPECT_EQ(tile.m_lineColor, CColor(255, 255, 225));  // inverse of (0, 0, 30)
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(tile[y][x], CColor(x, y, 30));
}

TEST(DecorateTest, EmptyWallInvertsItsPenAndPaintsNothing)
{
    CTile wall;
    wall.m_nFlags = TILE_SOLID;
    wall.Decorate();
    // Without pixels the corner lookup falls back to the pen, which is black by default, and its
    // inverse is white.
    EXPECT_EQ(wall.m_lineColor, kWhite);
    EXPECT_EQ(wall.m_nWidth, 0);
}

TEST(SwapContentTest, TradesEverythingButThePlace)
{
    CTile a, b;
    Gradient(a, 3, 2, 1);
    Gradient(b, 5, 4, 2);
    a.m_nX = 10; a.m_nY = 20; a.m_nFlags = TILE_HOLE; a.m_nHome = 7;
    a.m_lineColor = kRed; a.SetPen(kCyan);
    b.m_nX = 30; b.m_nY = 40; b.m_nFlags = TILE_SOLID; b.m_nHome = 9;
    b.m_lineColor = kBlue; b.SetPen(kYellow);
    const CColor* aPixels = a.m_storage.m_pData;
    const CColor* bPixels = b.m_storage.m_pData;

    a.SwapContent(b);

    // The buffers change owner without being copied, so pixel pointers taken before the swap stay
    // valid but now belong to the other cell.
    EXPECT_EQ(a.m_storage.m_pData, bPixels);
    EXPECT_EQ(b.m_storage.m_pData, aPixels);
    EXPECT_EQ(a.m_nWidth, 5);
    EXPECT_EQ(a.m_nHeight, 4);
    // Reading through the row pointers shows that they moved along with the storage they point
    // into.
    EXPECT_EQ(a[3][4], CColor(4, 3, 2));
    EXPECT_EQ(b.m_nWidth, 3);
    EXPECT_EQ(a.m_nFlags, TILE_SOLID);
    EXPECT_EQ(a.m_nHome, 9);
    EXPECT_EQ(a.m_lineColor, kBlue);
    EXPECT_EQ(a.m_pen, kYellow);
    EXPECT_EQ(b.m_nFlags, TILE_HOLE);
    EXPECT_EQ(b.m_nHome, 7);
    EXPECT_EQ(b.m_lineColor, kRed);
    // The place belongs to the board position, not to the content, so both cells stay where they
    // were.
    EXPECT_EQ(a.m_nX, 10);
    EXPECT_EQ(a.m_nY, 20);
    EXPECT_EQ(b.m_nX, 30);
    EXPECT_EQ(b.m_nY, 40);
}

TEST(VecTest, ArithmeticTruncatesTowardZero)
{
    EXPECT_EQ(CVec2(-7, 7) / 2, CVec2(-3, 3));
    // Division by zero is defined for these vectors and gives (0, 0).
    EXPECT_EQ(CVec2(5, 6) / 0, CVec2(0, 0));
    // (1, 2) * 3 = (3, 6), minus (1, 1) is (2, 5), plus (0, 4) is (2, 9).
    EXPECT_EQ(CVec2(1, 2) * 3 - CVec2(1, 1) + CVec2(0, 4), CVec2(2, 9));
    CVec2 v(1, 1);
    v += CVec2(2, 3);
    v -= CVec2(1, 0);
    EXPECT_EQ(v, CVec2(2, 4));
}

}  // namespace
