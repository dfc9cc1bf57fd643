/*
 * Checks that a block copy between matrices writes exactly the overlap of request, source and
 * destination. Each table row gives the call and the rectangle that must survive clipping. The
 * test numbers the source pixels, zeroes the destination, copies once and compares the whole
 * destination, so stray writes count as much as missing ones. A separate test covers a source
 * without storage.
 */
#include "raster/matrix.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

struct BlitCase
{
    const char* name;
    int dstW, dstH, srcW, srcH;
    int x, y, w, h, sx, sy;  // the call
    // What must land: the destination rectangle and the source pixel that
    // lands on its top-left corner; an empty rectangle copies nothing.
    int left, top, width, height, fromX, fromY;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// BlitCase; failures then print the case name instead of raw bytes.
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

class BlitTest : public ::testing::TestWithParam<BlitCase>
{
};

// Unique per pixel while x stays below 1000, so a shifted copy shows: (49, 39) gives 39050. The +
// 1 keeps pixel (0, 0) distinct from the zero that marks untouched destination cells.
int SourceValue(int x, int y) { return y * 1000 + x + 1; }

TEST_P(BlitTest, CopiesExactlyTheClippedBlock)
{
    const BlitCase& c = GetParam();
    CMatrix<int> src, dst;
    ASSERT_TRUE(src.Resize(c.srcW, c.srcH));
    ASSERT_TRUE(dst.Resize(c.dstW, c.dstH));
    for (int y = 0; y < c.srcH; ++y)
        for (int x = 0; x < c.srcW; ++x)
            src[y][x] = SourceValue(x, y);
    dst.Fill(0);

    dst.Blit(src, c.x, c.y, c.w, c.h, c.sx, c.sy);

    int wrong = 0;
    for (int y = 0; y < c.dstH; ++y)
        for (int x = 0; x < c.dstW; ++x) {
            const bool inside = x >= c.left && x < c.left + c.width && y >= c.top &&
                                y < c.top + c.height;
            const int expected =
                inside ? SourceValue(x - c.left + c.fromX, y - c.top + c.fromY) : 0;
            // wrong grows on every mismatch, but only the first five are printed, which keeps a
            // failure on a 200 x 160 destination readable.
            if (dst[y][x] != expected && wrong++ < 5)
                ADD_FAILURE() << "at " << x << "," << y << ": " << dst[y][x] << " instead of "
                              << expected;
        }
    EXPECT_EQ(wrong, 0);
}

// A negative size takes the whole source. Cutting one side moves the other by the same amount: in
// NegativeBothSides sx = -10 drops ten columns, so x goes from -5 to 5 and 40 columns remain,
// starting at source column 0.
const BlitCase kBlits[] = {
    // name                  dst       src      x    y    w    h   sx   sy    rectangle        from
    {"WholeSourceBySigns", 200, 160, 50, 40, 10, 20, -1, -1, 0, 0, 10, 20, 50, 40, 0, 0},
    {"WholeSourceClipped", 30, 20, 50, 40, 0, 0, -1, -1, 0, 0, 0, 0, 30, 20, 0, 0},
    {"RightEdgeKeeps20", 200, 160, 50, 40, 180, 0, 50, 40, 0, 0, 180, 0, 20, 40, 0, 0},
    {"BottomEdge", 200, 160, 50, 40, 0, 150, 50, 40, 0, 0, 0, 150, 50, 10, 0, 0},
    {"SourceLeftOfItself", 200, 160, 50, 40, 0, 0, 50, 40, -10, 0, 10, 0, 40, 40, 0, 0},
    {"SourceAboveItself", 200, 160, 50, 40, 0, 0, 50, 40, 0, -5, 0, 5, 50, 35, 0, 0},
    {"SourcePartlyInside", 200, 160, 50, 40, 0, 0, 50, 40, 30, 10, 0, 0, 20, 30, 30, 10},
    {"SourceAtItsWidth", 200, 160, 50, 40, 0, 0, 50, 40, 50, 0, 0, 0, 0, 0, 0, 0},
    {"SourceBeyondHeight", 200, 160, 50, 40, 0, 0, 50, 40, 0, 41, 0, 0, 0, 0, 0, 0},
    {"PastTheRight", 200, 160, 50, 40, 200, 0, 50, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {"PastTheBottom", 200, 160, 50, 40, 0, 160, 50, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {"EndsAtTheLeft", 200, 160, 50, 40, -50, 0, 50, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {"EndsAtTheTop", 200, 160, 50, 40, 0, -40, 50, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {"NegativeDestinationAligned", 200, 160, 50, 40, -10, -5, 50, 40, 0, 0, 0, 0, 40, 35, 10, 5},
    {"NegativeBothSides", 200, 160, 50, 40, -5, 0, 50, 40, -10, 0, 5, 0, 40, 40, 0, 0},
    {"ZeroWidth", 200, 160, 50, 40, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {"SmallBlockInside", 5, 4, 4, 3, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1},
    // Near the ends of the int range x + w and sx + w must not wrap.
    {"HugeBlockInside", 200, 160, 50, 40, 5, 0, INT_MAX, INT_MAX, 0, 0, 5, 0, 50, 40, 0, 0},
    {"SourceStartNearIntMax", 200, 160, 50, 40, 0, 0, 10, 10, INT_MAX - 5, 0, 0, 0, 0, 0, 0, 0},
    {"SourceStartAtIntMin", 200, 160, 50, 40, 3, 0, 50, 40, INT_MIN, 0, 0, 0, 0, 0, 0, 0},
    {"NegativeDestinationFarSource", 200, 160, 50, 40, -10, 0, 50, 40, INT_MAX, 0, 0, 0, 0, 0, 0, 0},
    {"IntMinDestinationWholeSource", 200, 160, 50, 40, INT_MIN, INT_MIN, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The name becomes part of the test name, so it must be unique in the table and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, BlitTest, ::testing::ValuesIn(kBlits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlitTest, EmptySourceCopiesNothing)
{
    CMatrix<int> src, dst;
    ASSERT_TRUE(dst.Resize(3, 3));
    dst.Fill(4);
    dst.Blit(src, 1, 1, -1, -1, 0, 0);
    // Unlike the call before, this asks for a real 2 x 2 block, so the limit must come from the
    // source's own zero size.
    dst.Blit(src, 0, 0, 2, 2, 0, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dst.m_storage[i], 4);
}

}  // namespace
