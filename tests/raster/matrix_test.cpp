/*
 * Covers the storage behind matrices and images: resizing, access outside the bounds, filling,
 * tiling and failed allocation. A matrix keeps one flat element array plus an array of row
 * pointers into it, and the tests check that both change together. Coordinates outside the matrix
 * resolve to the pen element, so many tests also watch the pen. Whether a resize is refused or
 * throws, the matrix must end up empty, not half built.
 */
#include "raster/flat_array.h"
#include "raster/image.h"
#include "raster/matrix.h"
#include "support/sanitizers.h"

#include <climits>
#include <new>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A 3 x 2 matrix holding 1..6 in storage order, cursor moved away from 0.
void MakeThreeByTwo(CMatrix<int>& m)
{
    // ASSERT_TRUE needs a function returning void, which is why the matrix comes in by reference.
    ASSERT_TRUE(m.Resize(3, 2));
    for (int i = 0; i < 6; ++i)
        m.m_storage[i] = i + 1;
    // Must follow Resize, which sets the cursor back to 0; the tests need a non-zero cursor to see
    // such a reset.
    m.MoveTo(7, 8);
}

void ExpectEmpty(const CMatrix<int>& m)
{
    EXPECT_EQ(m.m_nWidth, 0);
    EXPECT_EQ(m.m_nHeight, 0);
    EXPECT_EQ(m.m_storage.m_pData, nullptr);
    EXPECT_EQ(m.m_storage.m_nCount, 0);
    EXPECT_EQ(m.m_rows.m_pData, nullptr);
    EXPECT_EQ(m.m_rows.m_nCount, 0);
}

struct ResizeCase
{
    const char* name;
    int width, height;
    bool ok;
    bool keepsValues;  // the six old values survive in storage order
};

void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class MatrixResizeTest : public ::testing::TestWithParam<ResizeCase>
{
};

TEST_P(MatrixResizeTest, FromThreeByTwo)
{
    const ResizeCase& c = GetParam();
    CMatrix<int> m;
    MakeThreeByTwo(m);

    EXPECT_EQ(m.Resize(c.width, c.height), c.ok);
    // The cursor goes back to 0 even when the resize is refused.
    EXPECT_EQ(m.m_nCurX, 0);
    EXPECT_EQ(m.m_nCurY, 0);
    if (!c.ok) {
        ExpectEmpty(m);
        return;
    }
    EXPECT_EQ(m.m_nWidth, c.width);
    EXPECT_EQ(m.m_nHeight, c.height);
    EXPECT_EQ(m.m_storage.m_nCount, c.width * c.height);
    ASSERT_EQ(m.m_rows.m_nCount, c.height);
    for (int y = 0; y < c.height; ++y)
        EXPECT_EQ(m[y], m.m_storage.m_pData + y * c.width) << "row " << y;
    if (c.keepsValues) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(m.m_storage[i], i + 1);
    }
}

// Old values survive when the element count stays at six, whatever the shape. Zero width with rows
// is accepted, but width without rows is not. -2 x -3 gives 6, the count already held, and -65536
// x -32768 gives 2^31, one above INT_MAX, so the signs must be tested apart from the product.
const ResizeCase kResizes[] = {
    {"SameShape", 3, 2, true, true},
    {"SameCountOtherShape", 2, 3, true, true},
    {"SixInOneRow", 6, 1, true, true},
    {"Bigger", 4, 4, true, false},
    {"ZeroWidthRows", 0, 5, true, false},
    {"ZeroByZero", 0, 0, true, false},
    {"ZeroRowsOfWidth", 5, 0, false, false},
    {"NegativeWidth", -1, 4, false, false},
    {"NegativeHeight", 4, -1, false, false},
    {"BothNegative", -2, -3, false, false},
    {"NegativeHugeProduct", -65536, -32768, false, false},
    {"ProductOverflows", 65536, 65536, false, false},
    {"LongRowsOverflow", INT_MAX, 3, false, false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, MatrixResizeTest, ::testing::ValuesIn(kResizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixTest, NewMatrixIsEmpty)
{
    CMatrix<int> m;
    ExpectEmpty(m);
    EXPECT_EQ(m.m_pen, 0);
    EXPECT_EQ(m.m_nCurX, 0);
    EXPECT_EQ(m.m_nCurY, 0);
}

TEST(MatrixTest, ResizeFromEmptyPointsRowsIntoStorage)
{
    CMatrix<int> m;
    ASSERT_TRUE(m.Resize(3, 2));
    EXPECT_EQ(m.m_storage.m_nCount, 6);
    EXPECT_EQ(m[1], m.m_storage.m_pData + 3);
}

// Pointers taken before a resize to the same shape must still be valid after it.
TEST(MatrixTest, SameShapeAllocatesNothing)
{
    CMatrix<int> m;
    MakeThreeByTwo(m);
    const int* storage = m.m_storage.m_pData;
    int* const* rows = m.m_rows.m_pData;
    ASSERT_TRUE(m.Resize(3, 2));
    EXPECT_EQ(m.m_storage.m_pData, storage);
    EXPECT_EQ(m.m_rows.m_pData, rows);
}

TEST(MatrixTest, TransposedShapeReadsOldStorageRowByRow)
{
    CMatrix<int> m;
    MakeThreeByTwo(m);
    ASSERT_TRUE(m.Resize(2, 3));
    // Storage 1..6 now reads as rows 1 2, 3 4 and 5 6. At takes x first, while the brackets take
    // the row first.
    EXPECT_EQ(m.At(0, 1), 3);  // the old element (2, 0)
    EXPECT_EQ(m[2][1], 6);
}

TEST(MatrixTest, ZeroWidthRowsGiveThePenEverywhere)
{
    CMatrix<int> m;
    m.SetPen(4);
    ASSERT_TRUE(m.Resize(0, 5));
    // With width 0 even (0, 0) lies outside, so it yields the pen. Fill has no elements to write
    // and must leave that pen alone.
    EXPECT_EQ(&m.At(0, 0), &m.m_pen);
    m.Fill(9);
    EXPECT_EQ(m.m_pen, 4);
}

TEST(MatrixTest, FreeKeepsPenAndCursor)
{
    CMatrix<int> m;
    MakeThreeByTwo(m);
    m.SetPen(5);
    m.Free();
    ExpectEmpty(m);
    EXPECT_EQ(m.m_pen, 5);
    // Free differs from Resize here: it drops the elements but leaves the cursor where it was.
    EXPECT_EQ(m.m_nCurX, 7);
}

TEST(MatrixTest, OutsideCoordinatesShareThePenCell)
{
    CMatrix<int> m;
    MakeThreeByTwo(m);
    struct Point
    {
        int x, y;
    };
    const Point outside[] = {{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {INT_MIN, INT_MAX}};
    for (const auto& p : outside)
        EXPECT_EQ(&m.At(p.x, p.y), &m.m_pen);
    // Writing outside changes the pen itself, and reads at other outside coordinates then return
    // the new value.
    m.At(-1, 0) = 7;
    EXPECT_EQ(m.At(-5, -5), 7);
    const CMatrix<int>& view = m;
    // x = 3 is one past the row; plain index arithmetic would reach storage element 3, which holds
    // 4.
    EXPECT_EQ(view.At(3, 0), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.m_storage[i], i + 1);
    EXPECT_EQ(view.At(2, 1), 6);
}

TEST(MatrixTest, FillSetsEveryElement)
{
    CMatrix<int> m;
    MakeThreeByTwo(m);
    m.Fill(9);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.m_storage[i], 9);
    EXPECT_EQ(m.m_pen, 0);
}

// values runs row by row and must hold at least w * h entries, since the index is not checked.
void MakeMatrix(CMatrix<int>& m, int w, int h, const std::vector<int>& values)
{
    ASSERT_TRUE(m.Resize(w, h));
    for (int i = 0; i < w * h; ++i)
        m.m_storage[i] = values[i];
}

std::vector<int> StorageOf(const CMatrix<int>& m)
{
    return std::vector<int>(m.m_storage.m_pData, m.m_storage.m_pData + m.m_storage.m_nCount);
}

TEST(MatrixTest, TileFromRepeatsFromTheTopLeft)
{
    CMatrix<int> src, dst;
    MakeMatrix(src, 2, 2, {1, 2, 3, 4});
    dst.Resize(3, 3);
    dst.TileFrom(src);
    // Each cell takes the source element at (x mod 2, y mod 2), so column 2 repeats column 0 and
    // row 2 repeats row 0.
    EXPECT_EQ(StorageOf(dst), (std::vector<int>{1, 2, 1, 3, 4, 3, 1, 2, 1}));

    // A source larger than the matrix gives its top-left part.
    CMatrix<int> small;
    small.Resize(1, 2);
    small.TileFrom(src);
    EXPECT_EQ(StorageOf(small), (std::vector<int>{1, 3}));
}

// An empty source has no size to wrap around, so its pen supplies the value. This holds both
// without rows and for 0 x 3, which has rows but no columns.
TEST(MatrixTest, TileFromEmptySourceSpreadsItsPen)
{
    CMatrix<int> dst;
    MakeMatrix(dst, 2, 2, {1, 2, 3, 4});
    CMatrix<int> empty;
    empty.SetPen(9);
    dst.TileFrom(empty);
    EXPECT_EQ(StorageOf(dst), (std::vector<int>{9, 9, 9, 9}));

    CMatrix<int> rowsOnly;
    rowsOnly.Resize(0, 3);
    rowsOnly.SetPen(5);
    dst.TileFrom(rowsOnly);
    EXPECT_EQ(StorageOf(dst), (std::vector<int>{5, 5, 5, 5}));
}

TEST(MatrixTest, ImagesStartBlackWithABlackPen)
{
    CImage image;
    EXPECT_EQ(image.m_pen, CColor());
    ASSERT_TRUE(image.Resize(2, 2));
    EXPECT_EQ(image[1][1], CColor());
}

// A negative count is ignored, while zero really releases the buffer and leaves a null pointer.
TEST(FlatArrayTest, NegativeOrSameCountKeepsEverything)
{
    CFlatArray<int> a;
    a.Assign(3, 5);
    const int* data = a.m_pData;
    a.Resize(-1);
    a.Resize(3);
    EXPECT_EQ(a.m_pData, data);
    EXPECT_EQ(a.m_nCount, 3);
    EXPECT_EQ(a[2], 5);
    a.Resize(0);
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.m_nCount, 0);
}

TEST(FlatArrayTest, AssignWritesEveryElementOfTheResultingCount)
{
    CFlatArray<int> a;
    a.Assign(4, 2);
    EXPECT_EQ(a.m_nCount, 4);
    a.Assign(-1, 8);  // keeps the count, still writes
    ASSERT_EQ(a.m_nCount, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a[i], 8);
    a.Assign(0, 1);
    EXPECT_EQ(a.m_pData, nullptr);
}

// Throws from the constructor once the countdown runs out, like an
// allocation that fails part-way.
struct CFragile
{
    static int s_nLeft;
    CFragile()
    {
        // The test comes before the decrement, so a countdown of n lets n constructions through
        // and the next one throws.
        if (s_nLeft-- <= 0)
            throw std::bad_alloc();
    }
};
int CFragile::s_nLeft = 0;

TEST(AllocationFailureTest, FlatArrayIsEmptyWhenTheExceptionLeaves)
{
    CFragile::s_nLeft = 100;
    CFlatArray<CFragile> a;
    a.Resize(2);
    CFragile::s_nLeft = 3;
    // Three elements are built and the fourth throws. The two old elements are gone as well: a
    // failed resize does not restore the former content.
    EXPECT_THROW(a.Resize(10), std::bad_alloc);
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.m_nCount, 0);
}

TEST(AllocationFailureTest, MatrixIsEmptyWhenTheExceptionLeaves)
{
    // Must be set before m is declared, because constructing the pen already uses one count and
    // the countdown starts at 0.
    CFragile::s_nLeft = 100;  // the pen is an element too
    CMatrix<CFragile> m;
    ASSERT_TRUE(m.Resize(2, 2));
    // Nine elements are needed, so the sixth construction throws.
    CFragile::s_nLeft = 5;
    EXPECT_THROW(m.Resize(3, 3), std::bad_alloc);
    EXPECT_EQ(m.m_nWidth, 0);
    EXPECT_EQ(m.m_nHeight, 0);
    EXPECT_EQ(m.m_storage.m_pData, nullptr);
    EXPECT_EQ(m.m_rows.m_pData, nullptr);
    EXPECT_EQ(m.m_rows.m_nCount, 0);
}

struct CHuge
{
    char bytes[1 << 20];
};

TEST(AllocationFailureTest, HugeRequestThrowsAndLeavesTheMatrixEmpty)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator ends the program instead of throwing";
    CMatrix<CHuge> m;
    ASSERT_TRUE(m.Resize(1, 1));
    // The 2^30 elements still fit an int, so the size check lets them pass and the failure has to
    // come from the allocator.
    EXPECT_THROW(m.Resize(1 << 15, 1 << 15), std::bad_alloc);  // 2^50 bytes
    EXPECT_EQ(m.m_nWidth, 0);
    EXPECT_EQ(m.m_nHeight, 0);
    EXPECT_EQ(m.m_storage.m_pData, nullptr);
    EXPECT_EQ(m.m_rows.m_pData, nullptr);
}

TEST(AllocationFailureTest, TwoNegativeSidesFailWithoutAllocating)
{
    CMatrix<CHuge> m;
    ASSERT_TRUE(m.Resize(1, 1));
    // Starts as true so that an exception, which would skip the assignment, also fails the check
    // below.
    bool ok = true;
    EXPECT_NO_THROW(ok = m.Resize(-1024, -1024));  // a product of 2^40 bytes
    EXPECT_FALSE(ok);
    EXPECT_EQ(m.m_nWidth, 0);
    EXPECT_EQ(m.m_storage.m_pData, nullptr);
}

}  // namespace
