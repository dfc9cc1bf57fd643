#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/afx.h"

// Text is laid out for the size of its rectangle; where the rectangle stands
// only moves the glyphs by whole pixels, also when part of it falls off the
// picture.

namespace {

const int kW = 90;
const int kH = 50;
const std::uint32_t kPaper = 0x00FFFFFFu;

// Black text drawn transparently on a white kW x kH DIB section.
struct CPaper : CCanvas
{
    CPaper() : CCanvas(kW, kH, kPaper) { dc.SetBkMode(TRANSPARENT); }

    std::uint32_t At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kW && y < kH ? CCanvas::At(x, y) : kPaper;
    }
    int Inked() const { return static_cast<int>(std::count(pBits, pBits + kW * kH, 0u)); }
};

struct CMoveCase
{
    const char* name;
    const char* text;
    CRect first;
    int dx;
    int dy;
    bool bTextOut; // TextOut at the rectangle's corner instead of DrawText
};

void Draw(CPaper& paper, const CMoveCase& c, CRect rect)
{
    if (c.bTextOut)
        paper.dc.TextOut(rect.left, rect.top, c.text, static_cast<int>(std::strlen(c.text)));
    else
        paper.dc.DrawText(c.text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

const CMoveCase kMoveCases[] = {
    {"SamePlaceAgain", "17", CRect(0, 0, 50, 40), 0, 0, false},
    {"NextCell", "17", CRect(0, 0, 50, 40), 37, 9, false},
    {"PartlyOffTheLeft", "36", CRect(10, 5, 60, 45), -31, 0, false},
    {"PartlyOffTheBottom", "36", CRect(10, 5, 60, 45), 3, 27, false},
    {"WordOffTheLeft", "Order", CRect(20, 0, 20, 0), -26, 0, true},
    {"WordOffTheRight", "OK", CRect(10, 10, 10, 10), 71, 2, true},
};

void PrintTo(const CMoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextPlacementTest : public ::testing::TestWithParam<CMoveCase>
{
};

TEST_P(TextPlacementTest, MovedRectangleMovesEveryPixel)
{
    const CMoveCase& c = GetParam();
    CPaper there;
    Draw(there, c, c.first);
    CPaper moved;
    CRect second = c.first;
    second.OffsetRect(c.dx, c.dy);
    Draw(moved, c, second);
    ASSERT_GT(there.Inked(), 10);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(moved.At(x, y), there.At(x - c.dx, y - c.dy)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPlacementTest, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<CMoveCase>& info) { return info.param.name; });

// The same text centred in a narrower rectangle stands half the difference
// further left: the layout follows the rectangle's size.
TEST(TextPlacementSizeTest, NarrowerRectangleCentresAnew)
{
    CPaper wide;
    CRect wideRect(20, 0, 70, 40);
    wide.dc.DrawText("8", -1, &wideRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CPaper narrow;
    CRect narrowRect(20, 0, 50, 40);
    narrow.dc.DrawText("8", -1, &narrowRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ASSERT_GT(wide.Inked(), 10);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(narrow.At(x, y), wide.At(x + 10, y)) << x << "," << y;
}

} // namespace
