/*
 * Checks the drawing layer by reading pixels back from memory: bitmap layout, text, lines, blits
 * and icons, along with a few system values. Most tests fill a CCanvas with a known value, draw
 * through its dc and then look at which pixels changed and to what. Pixels are stored as
 * 0x00RRGGBB while a COLORREF keeps red in its low byte, so the two can be compared only after
 * swapping red and blue.
 */
#include <set>

#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/afx.h"
#include "platform/test_view.h"

namespace {

TEST(GdiTest, DibSectionIsTopDown32BitWithoutGaps)
{
    CCanvas canvas(5, 3, 0);
    BITMAP bm;
    ASSERT_EQ(canvas.bitmap.GetObject(sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    // 5 pixels of 4 bytes each, with no padding, which is why pixel (x, y) can be addressed as y *
    // 5 + x.
    EXPECT_EQ(bm.bmWidthBytes, 20);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmBits, canvas.pBits);
    // Blue is the low byte: 0x00RRGGBB in memory order blue, green, red, pad.
    canvas.pBits[1 * 5 + 2] = 0x00FF8010;
    EXPECT_EQ(TestView::GetPixel(canvas.dc, 2, 1), RGB(0xFF, 0x80, 0x10));
}

TEST(GdiTest, OnlyTopDown32BitSectionsAreMade)
{
    struct Case
    {
        LONG width, height;
        WORD bits;
    };
    // In order: bottom-up rows, 24 bits, no width, a negative width, and a size of 4900000000
    // pixels, which overflows 32 bits.
    const Case refused[] = {{4, 4, 32}, {4, -4, 24}, {0, -4, 32}, {-4, -4, 32}, {70000, -70000, 32}};
    for (const Case& c : refused) {
        BITMAPINFO info;
        info.bmiHeader.biWidth = c.width;
        info.bmiHeader.biHeight = c.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = c.bits;
        // Starts as something other than null, so the check below proves that the failing call
        // cleared it.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
}

// Every pixel a text touches takes exactly the text colour; in transparent
// mode every other pixel keeps its value, pad byte included.
TEST(GdiTest, TextOnAMemoryDcHasOnlyExactColourPixels)
{
    const std::uint32_t grey = 0x00C0C0C0;
    for (COLORREF color : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 30, 90)}) {
        CCanvas canvas(84, 15, grey);
        canvas.dc.SetBkMode(TRANSPARENT);
        canvas.dc.SetTextColor(color);
        ASSERT_TRUE(canvas.dc.TextOut(10, 0, "Order", 5));
        // RGB(200, 30, 90) is the COLORREF 0x005A1EC8 but the pixel 0x00C81E5A.
        const std::uint32_t ink = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        int inked = 0;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 84; ++x) {
                const std::uint32_t p = canvas.At(x, y);
                ASSERT_TRUE(p == grey || p == ink) << x << "," << y << " " << std::hex << p;
                inked += p == ink;
            }
        }
        // Without this a call that drew nothing would pass, as an untouched canvas is all grey.
        EXPECT_GT(inked, 40);
        // Nothing is drawn left of the text's origin.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(canvas.At(x, y), grey);
    }
}

TEST(GdiTest, MemoryDcStartsWithBlackOpaqueBoldSystemText)
{
    const std::uint32_t grey = 0x00808080;
    CCanvas canvas(60, 20, grey);
    EXPECT_EQ(TestView::GetBkMode(canvas.dc), OPAQUE);
    // Opaque mode fills the text's cell white: a line of the bold font is
    // about 16 pixels high, and "Order" wider than 30.
    canvas.dc.TextOut(0, 0, "Order", 5);
    // Follows the white cell down column 0 to find its height; the bound stops the walk at the
    // canvas edge.
    int height = 0;
    while (height < 20 && canvas.At(0, height) == 0x00FFFFFFu)
        ++height;
    EXPECT_GE(height, 15);
    EXPECT_LE(height, 17);
    EXPECT_EQ(canvas.At(0, height), grey);
    int width = 0;
    // Measured along the cell's last row, where no letter of "Order" reaches down to interrupt the
    // white.
    while (width < 60 && canvas.At(width, height - 1) == 0x00FFFFFFu)
        ++width;
    EXPECT_GT(width, 30);
    EXPECT_EQ(canvas.At(width, height - 1), grey);
    // The text itself is black.
    int inked = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            inked += canvas.At(x, y) == 0;
    EXPECT_GT(inked, 40);
}

TEST(GdiTest, DrawTextCentresOnOneLine)
{
    CCanvas canvas(50, 40, 0x00FFFFFF);
    canvas.dc.SetBkMode(TRANSPARENT);
    CRect cell(0, 0, 50, 40);
    canvas.dc.DrawText("8", 1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The box starts inside out, so the first black pixel sets all four sides. If none is found,
    // right stays -1 and the assertion below stops the test.
    int left = 50, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
            if (canvas.At(x, y) == 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    // Columns 0 to 49 have their middle at 24.5, and rows 0 to 39 at 19.5. The tolerance is wider
    // downwards because the ink need not sit in the middle of its line.
    EXPECT_NEAR((left + right) / 2.0, 24.5, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, 19.5, 3.0);
}

struct LineCase
{
    CPoint from, to;
    std::set<std::pair<int, int>> set;
};

// Since the end is left out, a line from a point to itself draws nothing, and (3, 0) to (0, 3)
// stops at (1, 2).
TEST(GdiTest, LineToLeavesItsEndPointUnset)
{
    const LineCase cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{1, 1}, {1, 1}, {}},
    };
    for (const LineCase& c : cases) {
        CCanvas canvas(4, 4, 0x00FFFFFF);
        canvas.dc.MoveTo(c.from.x, c.from.y);
        canvas.dc.LineTo(c.to.x, c.to.y);
        std::set<std::pair<int, int>> set;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (canvas.At(x, y) == 0)
                    set.insert({x, y});
        EXPECT_EQ(set, c.set);
    }
}

TEST(GdiTest, BitBltCopiesTheClippedRectangle)
{
    CCanvas src(4, 2, 0);
    // Each source pixel holds its index plus one in all three colours, so a copied value tells
    // where it came from.
    for (int i = 0; i < 8; ++i)
        src.pBits[i] = 0x00010101u * std::uint32_t(i + 1);
    CCanvas dst(3, 3, 0x00FFFFFF);
    // Asks for 4 x 3 from (1, 0) at (1, 1): only 2 x 2 fits.
    ASSERT_TRUE(dst.dc.BitBlt(1, 1, 4, 3, &src.dc, 1, 0, SRCCOPY));
    const std::uint32_t w = 0x00FFFFFF;
    // The copy starts at source column 1, so the first row brings values 2 and 3 and the second 6
    // and 7. All other pixels keep the white fill.
    const std::uint32_t expected[9] = {w, w, w, w, 0x020202, 0x030303, w, 0x060606, 0x070707};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dst.pBits[i], expected[i]) << i;
}

TEST(GdiTest, ClassicColoursAndMetrics)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST(GdiTest, IconDrawsItsOpaquePixels)
{
    HICON icon = LoadAppIcon(128);
    ASSERT_NE(icon, nullptr);
    // Loading the same icon again gives the same handle.
    EXPECT_EQ(LoadAppIcon(128), icon);
    CCanvas canvas(40, 40, 0x00123456);
    ASSERT_TRUE(canvas.dc.DrawIcon(4, 4, icon));
    EXPECT_EQ(canvas.At(3, 3), 0x00123456u);
    EXPECT_NE(canvas.At(4, 4), 0x00123456u);
    // The icon is 32 pixels square, so drawn at 4 it ends at 35, and 36 is the first pixel past
    // it.
    EXPECT_EQ(canvas.At(36, 36), 0x00123456u);
    // Drawing must leave the pad byte zero, or comparisons of whole pixels would fail.
    EXPECT_EQ(canvas.At(4, 4) >> 24, 0u);
}

TEST(GdiTest, DeletingASelectedBitmapLeavesTheDcDrawingNowhere)
{
    CCanvas canvas(4, 4, 0);
    canvas.bitmap.DeleteObject();
    EXPECT_TRUE(canvas.dc.TextOut(0, 0, "x", 1));
    // With no bitmap behind the dc there is no pixel to read, and GetPixel answers 0xFFFFFFFF,
    // which is no valid colour. Drawing still reports success.
    EXPECT_EQ(TestView::GetPixel(canvas.dc, 0, 0), 0xFFFFFFFFu);
}

} // namespace
