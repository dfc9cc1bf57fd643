/*
 * Runs drawing calls with extreme coordinates and compares the resulting pixels with a small
 * picture kept beside each call. Each case gets a fresh white canvas and a black source bitmap, so
 * whatever it draws shows up against the paper. The two ordinary results at the end of the table
 * check that clipping has not changed how lines look.
 */
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/afx.h"

namespace {

constexpr std::uint32_t kPaper = 0x00FFFFFF;

// Drawing calls with numbers at the ends of the int range, on a 5 x 5
// canvas: each row of the picture as '#' where a pixel changed.  Every case
// but the last two overflowed int arithmetic before.  A text rectangle whose
// corner lies more than 2^29 pixels out draws nothing, even centred text.
struct CExtremeCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(CDC& dc, CDC& source)> draw;
    const char* rows[5];
};

const CExtremeCase kCases[] = {
    {"LineAcrossTheIntRangeAboveThePicture",
     [](CDC& dc, CDC&) {
         // The line is 4294967295 pixels long, more than an int can hold, and runs one row above
         // the canvas.
         dc.MoveTo(INT_MIN, -1);
         dc.LineTo(INT_MAX, -1);
     },
     {".....", ".....", ".....", ".....", "....."}},
    {"LineDownToIntMax",
     [](CDC& dc, CDC&) {
         dc.MoveTo(2, 0);
         dc.LineTo(2, INT_MAX);
     },
     {"..#..", "..#..", "..#..", "..#..", "..#.."}},
    {"BlitIntMaxSquareFromFarOut",
     [](CDC& dc, CDC& source) {
         // The square runs from -1073741824 to 1073741823 and so covers the canvas. Source and
         // target start at the same place, so canvas pixel (x, y) reads source pixel (x, y).
         dc.BitBlt(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX, &source, INT_MIN / 2, INT_MIN / 2, SRCCOPY);
     },
     {"#####", "#####", "#####", "#####", "#####"}},
    {"BlitOfTwoRowsIntMaxWideFromFarOut",
     [](CDC& dc, CDC& source) { dc.BitBlt(INT_MIN / 2, 1, INT_MAX, 2, &source, INT_MIN / 2, 1, SRCCOPY); },
     {".....", "#####", "#####", ".....", "....."}},
    {"BlitAtIntMax",
     [](CDC& dc, CDC& source) { dc.BitBlt(INT_MAX - 1, 0, 10, 5, &source, 0, 0, SRCCOPY); },
     {".....", ".....", ".....", ".....", "....."}},
    {"BlitIntMaxWide",
     [](CDC& dc, CDC& source) { dc.BitBlt(2, 1, INT_MAX, 2, &source, 0, 0, SRCCOPY); },
     {".....", "..###", "..###", ".....", "....."}},
    {"BlitFromIntMinInTheSource",
     [](CDC& dc, CDC& source) { dc.BitBlt(1, 0, 5, 5, &source, INT_MIN, 0, SRCCOPY); },
     {".....", ".....", ".....", ".....", "....."}},
    {"IconAtIntMax", [](CDC& dc, CDC&) { dc.DrawIcon(INT_MAX, INT_MAX, LoadAppIcon(128)); },
     {".....", ".....", ".....", ".....", "....."}},
    {"TextAtIntMax", [](CDC& dc, CDC&) { dc.TextOut(INT_MAX - 1, 0, "W", 1); },
     {".....", ".....", ".....", ".....", "....."}},
    {"TextInARectangleStartingBeyondTheReach",
     [](CDC& dc, CDC&) {
         // The middle of this rectangle is near (0, 0), so centred text would show on the canvas
         // if the far corner did not rule it out.
         CRect r(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
         dc.DrawText("W", 1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
     },
     {".....", ".....", ".....", ".....", "....."}},
    // The same result as always, drawn in five steps rather than two billion.
    {"DiagonalToTheFarCorner",
     [](CDC& dc, CDC&) {
         dc.MoveTo(0, 0);
         dc.LineTo(INT_MAX, INT_MAX);
     },
     {"#....", ".#...", "..#..", "...#.", "....#"}},
    {"LineWithinThePicture",
     [](CDC& dc, CDC&) {
         // The end point (0, 4) is not drawn, which leaves the bottom row empty.
         dc.MoveTo(4, 0);
         dc.LineTo(0, 4);
     },
     {"....#", "...#.", "..#..", ".#...", "....."}},
};

class DrawExtremesTest : public ::testing::TestWithParam<CExtremeCase>
{
};

TEST_P(DrawExtremesTest, DrawsExactlyThePixelsInThePicture)
{
    CCanvas canvas(5, 5, kPaper);
    // Larger than the canvas, so a blit with equal source and target positions finds a source
    // pixel for every canvas pixel.
    CCanvas source(8, 8, 0);
    GetParam().draw(canvas.dc, source.dc);
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x)
            row += canvas.At(x, y) == kPaper ? '.' : '#';
        EXPECT_EQ(row, GetParam().rows[y]) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawExtremesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CExtremeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
