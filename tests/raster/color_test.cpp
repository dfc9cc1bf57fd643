/*
 * Fixes the byte layout and the arithmetic of a colour value. Expectations go through a raw copy
 * of the object's memory, so the order of the channels and the fate of the fourth byte are checked
 * along with the channel values. Scaling and addition work per channel, drop fractions and wrap at
 * 8 bits.
 */
#include "raster/color.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

struct CBytes
{
    std::uint8_t b, g, r, pad;
};

CBytes BytesOf(const CColor& c)
{
    CBytes out;
    // Copying the bytes reads the real memory layout without aliasing trouble; going through the
    // members r, g and b would hide a changed order.
    std::memcpy(&out, &c, sizeof out);
    return out;
}

// Arguments follow memory order, blue first, the reverse of the CColor constructor.
void ExpectBytes(const CColor& c, int b, int g, int r, int pad)
{
    const CBytes m = BytesOf(c);
    EXPECT_EQ(m.b, b);
    EXPECT_EQ(m.g, g);
    EXPECT_EQ(m.r, r);
    EXPECT_EQ(m.pad, pad);
}

CColor WithPad(CColor c, std::uint8_t pad)
{
    c.pad = pad;
    return c;
}

TEST(ColorTest, MemoryOrderIsBlueGreenRedPad)
{
    ExpectBytes(CColor(255, 128, 0), 0, 128, 255, 0);
    ExpectBytes(CColor(), 0, 0, 0, 0);
}

TEST(ColorTest, SetKeepsThePad)
{
    CColor c = WithPad(CColor(50, 60, 70), 9);
    c.Set(1, 2, 3);
    ExpectBytes(c, 3, 2, 1, 9);
}

TEST(ColorTest, ScalingTruncatesAndCarriesThePad)
{
    ExpectBytes(kWhite * 0.5, 127, 127, 127, 0);
    EXPECT_EQ((kRed * 0.4).r, 102);
    // Per channel: 200 gives 100, 100 gives 50, and 3 gives 1.5, cut to 1. The pad stays 9,
    // unscaled.
    ExpectBytes(WithPad(CColor(200, 100, 3), 9) * 0.5, 1, 50, 100, 9);
    // Channels keep their low 8 bits when a factor above 1 overflows them.
    EXPECT_EQ((CColor(200, 0, 0) * 1.5).r, 300 & 0xFF);
}

TEST(ColorTest, ScaleInPlaceReturnsTheColourItself)
{
    CColor c(100, 50, 10);
    CColor& result = (c *= 0.5);
    EXPECT_EQ(&result, &c);
    EXPECT_EQ(c, CColor(50, 25, 5));
}

TEST(ColorTest, AdditionWrapsAndKeepsTheLeftPad)
{
    // 200 + 100 = 300, and 300 - 256 = 44: the sum wraps rather than stopping at 255.
    EXPECT_EQ((CColor(200, 0, 0) + CColor(100, 0, 0)).r, 44);
    ExpectBytes(WithPad(CColor(1, 2, 3), 7) + WithPad(CColor(10, 20, 30), 5), 33, 22, 11, 7);
    // The plain tile colour of the board build.
    EXPECT_EQ(kRed * 0.4 + kGreen * 0.5, CColor(102, 127, 0));
}

TEST(ColorTest, NamedConstants)
{
    struct Case
    {
        const char* name;
        CColor colour;
        int r, g, b;
    };
    const Case cases[] = {
        {"white", kWhite, 255, 255, 255},  {"grey", kGrey, 127, 127, 127},
        {"black", kBlack, 0, 0, 0},        {"red", kRed, 255, 0, 0},
        {"green", kGreen, 0, 255, 0},      {"blue", kBlue, 0, 0, 255},
        {"cyan", kCyan, 0, 255, 255},      {"magenta", kMagenta, 255, 0, 255},
        {"yellow", kYellow, 255, 255, 0},  {"board", kBoardBackground, 20, 132, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBytes(c.colour, c.b, c.g, c.r, 0);
    }
}

}  // namespace
