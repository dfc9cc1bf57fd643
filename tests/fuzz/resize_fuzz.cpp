// CMatrix::Resize to any sequence of shapes: it answers true exactly when the
// shape can be held, and then every row points at its own part of the
// storage; a shape with the same element count keeps the elements; any
// other answer leaves the matrix empty.  The cursor always returns to (0, 0).
#include <cstdint>
#include <limits>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "raster/matrix.h"

namespace {

constexpr int kMaxResizes = 16;

// A shape that can be held costs an allocation as large as its rows and
// elements, so those larger than this are skipped rather than made: one of
// 40000 x 40000 would spend the whole run (and memory limit) on one call.
// Shapes that cannot be held cost nothing and are all tried.
constexpr std::int64_t kMaxCells = 1 << 16;

bool CanHold(int width, int height)
{
    const std::int64_t cells = std::int64_t(width) * height;
    return width >= 0 && height >= 0 && (height > 0 || width == 0) &&
           cells <= std::numeric_limits<int>::max();
}

bool TooLargeToTry(int width, int height)
{
    return CanHold(width, height) &&
           (height > kMaxCells || std::int64_t(width) * height > kMaxCells);
}

// Marks every element with its index plus a tag of the round that wrote it.
void Mark(CMatrix<int>& m, int round)
{
    for (int i = 0; i < m.m_storage.m_nCount; ++i)
        m.m_storage[i] = round * 1000003 + i;
}

void CheckShape(const CMatrix<int>& m, int width, int height)
{
    Require(m.m_nWidth == width && m.m_nHeight == height, "the shape is not the one asked for");
    Require(m.m_rows.m_nCount == height, "one row pointer per row");
    Require(m.m_storage.m_nCount == width * height, "one element per cell");
    for (int y = 0; y < height; ++y)
        Require(m.m_rows[y] == m.m_storage.m_pData + std::int64_t(y) * width,
                "a row points outside its part of the storage");
}

void CheckEmpty(const CMatrix<int>& m)
{
    Require(m.m_nWidth == 0 && m.m_nHeight == 0, "a refused shape left a size behind");
    Require(m.m_storage.m_pData == nullptr && m.m_storage.m_nCount == 0,
            "a refused shape left storage behind");
    Require(m.m_rows.m_pData == nullptr && m.m_rows.m_nCount == 0,
            "a refused shape left rows behind");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CMatrix<int> m;
    int round = 0;
    for (int i = 0; i < kMaxResizes && !in.IsExhausted(); ++i) {
        const int width = in.Int(), height = in.Int();
        if (TooLargeToTry(width, height))
            continue;
        const bool sameShape = width == m.m_nWidth && height == m.m_nHeight;
        const bool keeps = sameShape || (CanHold(width, height) &&
                                         std::int64_t(width) * height == m.m_storage.m_nCount);
        const int firstBefore = m.m_storage.m_nCount ? m.m_storage[0] : 0;
        const int lastBefore = m.m_storage.m_nCount ? m.m_storage[m.m_storage.m_nCount - 1] : 0;
        m.MoveTo(in.Int(), in.Int());

        const bool held = m.Resize(width, height);

        Require(held == (sameShape || CanHold(width, height)), "Resize answered wrongly");
        Require(m.m_nCurX == 0 && m.m_nCurY == 0, "the cursor did not return to (0, 0)");
        if (!held) {
            CheckEmpty(m);
            continue;
        }
        CheckShape(m, width, height);
        if (keeps && m.m_storage.m_nCount) {
            Require(m.m_storage[0] == firstBefore &&
                        m.m_storage[m.m_storage.m_nCount - 1] == lastBefore,
                    "a shape with the same element count lost the elements");
        }
        // Touches every element through the rows, so a row table pointing
        // past its storage shows under AddressSanitizer.
        for (int y = 0; y < m.m_nHeight; ++y)
            for (int x = 0; x < m.m_nWidth; ++x)
                m[y][x] = -1;
        Mark(m, ++round);
    }
    return 0;
}
