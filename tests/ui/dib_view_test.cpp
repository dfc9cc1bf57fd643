/*
 * Checks a view that shows a pixel surface in a dialog control. A test makes a host dialog with a
 * view of a chosen client size, sizes the surface with ResizeSurface, writes colours into m_pixels
 * and has them copied to the window by Redraw or a WM_PAINT message. Results are read back from
 * the window through Shown, or from the surface's bitmap, device context and row table. The last
 * part checks HasRowTableSize alone, on sizes around the limit of a 32-bit count.
 */
#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/test_view.h"
#include "ui/dib_view.h"

namespace {

const CDialogItemTemplate kViewItems[] = {
    {CControlClass::Static, WS_CHILD | WS_VISIBLE | SS_WHITERECT, 1, 0, 0, 40, 40, ""},
};
const CDialogTemplate kViewHost = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 10, 10, 200, 200, "", "MS Sans Serif", 8, kViewItems, 1,
};

// A dialog whose static control 1 is taken over by a view, sized to
// clientWidth x clientHeight pixels.
struct CViewHost : CDialog
{
    CDibView m_view;

    CViewHost(int options, int clientWidth, int clientHeight) : m_view(options)
    {
        // Creation belongs in the constructor body: virtual calls made from here reach this
        // class's DoDataExchange, which hooks m_view to control 1. Only then has m_view a window
        // for MoveWindow to size.
        TestView::CreateIndirect(*this, &kViewHost);
        m_view.MoveWindow(0, 0, clientWidth, clientHeight, TRUE);
    }

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1, m_view); }

    // What the view's client area shows at (x, y).
    COLORREF Shown(int x, int y)
    {
        CDC* dc = m_view.GetDC();
        const COLORREF c = TestView::GetPixel(*dc, x, y);
        m_view.ReleaseDC(dc);
        return c;
    }
};

const COLORREF kFace = RGB(192, 192, 192);

TEST(DibViewTest, SurfaceLargerThanTheClientCopiesItsTopLeftPart)
{
    CViewHost host(0, 30, 60);
    ASSERT_TRUE(host.m_view.ResizeSurface(50, 40));
    // The copied area is the smaller of client and surface on each axis: min(30, 50) = 30 wide and
    // min(60, 40) = 40 high. Pixel (29, 39) is thus the last one copied and row 40 the first one
    // not.
    EXPECT_EQ(host.m_view.m_nBlitWidth, 30);
    EXPECT_EQ(host.m_view.m_nBlitHeight, 40);
    host.m_view.m_surface.m_pixels.Fill(CColor(0, 0, 255));
    host.m_view.SendMessage(WM_PAINT);
    EXPECT_EQ(host.Shown(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(host.Shown(29, 39), RGB(0, 0, 255));
    // Below the picture the view leaves the background erase.
    EXPECT_EQ(host.Shown(0, 40), kFace);
    EXPECT_EQ(host.Shown(29, 59), kFace);
}

TEST(DibViewTest, RedrawShowsPixelsWrittenThroughTheRowTable)
{
    CViewHost host(0, 50, 40);
    ASSERT_TRUE(host.m_view.ResizeSurface(50, 40));
    host.m_view.m_surface.m_pixels.Fill(kWhite);
    host.m_view.m_surface.m_pixels[0][3] = CColor(255, 0, 0);
    EXPECT_EQ(host.Shown(3, 0), kFace); // not before the copy
    host.m_view.Redraw();
    EXPECT_EQ(host.Shown(3, 0), RGB(255, 0, 0));
    EXPECT_EQ(host.Shown(2, 0), RGB(255, 255, 255));
    // The surface's pad byte stays 0: the pixel is a CColor like any other.
    EXPECT_EQ(host.m_view.m_surface.m_pixels[0][3], CColor(255, 0, 0));
}

TEST(DibViewTest, ResizingToTheCurrentSizeKeepsEveryPixel)
{
    CViewHost host(0, 20, 10);
    ASSERT_TRUE(host.m_view.ResizeSurface(7, 5));
    CDibPixels& pixels = host.m_view.m_surface.m_pixels;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            pixels[y][x] = CColor(std::uint8_t(x * 30), std::uint8_t(y * 40), 7);
    CColor* first = pixels[0];
    // A nonzero source offset makes the reset visible: a call with the current size still sets
    // m_nSrcX back to 0, but keeps the row storage and its contents, so row pointers taken earlier
    // stay good.
    host.m_view.m_nSrcX = 3;
    EXPECT_TRUE(host.m_view.ResizeSurface(7, 5));
    EXPECT_EQ(host.m_view.m_nSrcX, 0);
    EXPECT_EQ(pixels[0], first);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(pixels[y][x], CColor(std::uint8_t(x * 30), std::uint8_t(y * 40), 7));
}

TEST(DibViewTest, NewSizeGivesRowsOneRowOfBytesApart)
{
    CViewHost host(0, 200, 160);
    ASSERT_TRUE(host.m_view.ResizeSurface(200, 160));
    ASSERT_TRUE(host.m_view.ResizeSurface(150, 120));
    const CDibSurface& surface = host.m_view.m_surface;
    EXPECT_EQ(surface.m_bitmap.GetSize(), CSize(150, 120));
    ASSERT_EQ(surface.m_pixels.m_rows.m_nCount, 120);
    EXPECT_EQ(surface.m_pixels.m_nWidth, 150);
    EXPECT_EQ(surface.m_pixels.m_nHeight, 120);
    BITMAP bm;
    ASSERT_TRUE(surface.m_bitmap.GetObject(sizeof bm, &bm));
    // Row 0 starts at the bitmap's own memory and the rows ascend from there, 150 pixels * 4 bytes
    // = 600 bytes apart, so a write through the table is a write to the bitmap.
    EXPECT_EQ(static_cast<const void*>(surface.m_pixels[0]), bm.bmBits);
    for (int y = 1; y < 120; ++y)
        EXPECT_EQ(reinterpret_cast<const char*>(surface.m_pixels[y]) -
                      reinterpret_cast<const char*>(surface.m_pixels[y - 1]),
                  600);
    EXPECT_EQ(host.m_view.m_nBlitWidth, 150);
    EXPECT_EQ(host.m_view.m_nBlitHeight, 120);
}

TEST(DibViewTest, EmptySizeOnANewViewFailsWithoutAMemoryDc)
{
    CViewHost host(0, 30, 30);
    // With no earlier picture an empty size fails and leaves no device context; after a picture, a
    // zero side succeeds instead.
    EXPECT_FALSE(host.m_view.ResizeSurface(0, 0));
    EXPECT_EQ(host.m_view.m_surface.m_dc.GetSafeHdc(), nullptr);
    host.m_view.SendMessage(WM_PAINT);
    EXPECT_EQ(host.Shown(0, 0), kFace);
    EXPECT_EQ(host.Shown(29, 29), kFace);
}

TEST(DibViewTest, NegativeSizeKeepsTheBitmapAndEmptiesTheRowTable)
{
    CViewHost host(0, 30, 30);
    ASSERT_TRUE(host.m_view.ResizeSurface(10, 8));
    // A failed resize is not without effect: the 10 x 8 bitmap and its device context stay, but
    // the row table and its sizes go to 0. After it m_pixels has no rows to index, although a
    // bitmap is still there.
    EXPECT_FALSE(host.m_view.ResizeSurface(-1, 8));
    const CDibSurface& surface = host.m_view.m_surface;
    EXPECT_EQ(surface.m_bitmap.GetSize(), CSize(10, 8));
    EXPECT_NE(surface.m_dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(surface.m_pixels.m_nWidth, 0);
    EXPECT_EQ(surface.m_pixels.m_nHeight, 0);
    EXPECT_EQ(surface.m_pixels.m_rows.m_nCount, 0);
    EXPECT_EQ(TestView::GetBkMode(surface.m_dc), TRANSPARENT);
}

TEST(DibViewTest, ZeroSideAfterAPictureLeavesNoBitmapButAFreshDc)
{
    CViewHost host(0, 30, 30);
    ASSERT_TRUE(host.m_view.ResizeSurface(10, 8));
    EXPECT_TRUE(host.m_view.ResizeSurface(0, 8));
    const CDibSurface& surface = host.m_view.m_surface;
    EXPECT_EQ(surface.m_bitmap.GetSize(), CSize(0, 0));
    EXPECT_NE(surface.m_dc.GetSafeHdc(), nullptr);
    // A true return does not promise pixels: the row table is empty here, so the row count has to
    // be looked at as well.
    EXPECT_EQ(surface.m_pixels.m_rows.m_nCount, 0);
    EXPECT_EQ(host.m_view.m_nBlitWidth, 0);
    host.m_view.Redraw(); // copies nothing
    EXPECT_EQ(host.Shown(0, 0), kFace);
}

TEST(DibViewTest, CrossOptionPaintsBothDiagonalsWhileThereIsNoSurface)
{
    struct Case
    {
        int options;
        CPoint pixel;
        COLORREF shown;
    };
    const COLORREF black = RGB(0, 0, 0);
    // In a 20 x 20 client the lines start in the top corners, (0, 0) and (19, 0), and run down to
    // the opposite bottom corners. As with GDI lines the end point is not painted, so (0, 19) and
    // (19, 19) keep the face colour.
    const Case cases[] = {
        {1, {0, 0}, black},  {1, {5, 5}, black}, {1, {19, 0}, black}, {1, {0, 19}, kFace},
        {1, {19, 19}, kFace}, {1, {10, 0}, kFace}, {0, {0, 0}, kFace}, {0, {5, 5}, kFace},
    };
    for (const Case& c : cases) {
        CViewHost host(c.options, 20, 20);
        host.m_view.SendMessage(WM_PAINT);
        EXPECT_EQ(host.Shown(c.pixel.x, c.pixel.y), c.shown) << c.options << " " << c.pixel.x << "," << c.pixel.y;
    }
}

TEST(DibViewTest, TextOnTheSurfaceKeepsThePixelsBetweenTheStrokes)
{
    CViewHost host(0, 50, 40);
    ASSERT_TRUE(host.m_view.ResizeSurface(50, 40));
    CDibSurface& surface = host.m_view.m_surface;
    surface.m_pixels.Fill(CColor(20, 132, 200));
    CRect cell(0, 0, 50, 40);
    surface.m_dc.DrawText("16", 2, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            const CColor c = surface.m_pixels[y][x];
            // The text has no background box and no smoothing, so a pixel is either the fill
            // colour or pure black; a blended shade fails here.
            ASSERT_TRUE(c == CColor(20, 132, 200) || c == kBlack) << x << "," << y;
            black += c == kBlack;
        }
    }
    EXPECT_GT(black, 20);
}

} // namespace

namespace {

struct CSizeCase
{
    const char* name;
    int width;
    int height;
    bool hasRows;
};

// The first three wrapped in 32 bits to a count the old check let through.
const CSizeCase kSizeCases[] = {
    {"WrapsToASmallCount", 65537, 65537, false},
    {"WrapsToZero", 65536, 65536, false},
    {"WrapsToNegative", 46341, 46341, false},
    {"LargestSquare", 46340, 46340, true},
    {"OneLongRow", INT32_MAX, 1, true},
    {"TwoLongRows", INT32_MAX, 2, false},
    {"Small", 4, 2, true},
    {"ZeroWidth", 0, 5, false},
    {"NegativeSides", -65537, -65537, false},
};

class RowTableSizeTest : public ::testing::TestWithParam<CSizeCase>
{
};

TEST_P(RowTableSizeTest, OnlyCountsThatFitGetARowTable)
{
    // The product must fit a positive 32-bit int. 46340 * 46340 = 2147395600 fits, while 46341 *
    // 46341 = 2147488281 is past 2147483647; 65537 * 65537 wraps to 131073, which looks like an
    // ordinary count. A zero or negative side gets no table either.
    EXPECT_EQ(HasRowTableSize(GetParam().width, GetParam().height), GetParam().hasRows);
}

// GoogleTest allows only letters, digits and underscores in these names, and each name once.
INSTANTIATE_TEST_SUITE_P(Sizes, RowTableSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<CSizeCase>& info) { return std::string(info.param.name); });

} // namespace
