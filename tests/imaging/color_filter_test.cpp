#include "imaging/color_filter.h"
#include "imaging/grad_filter.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace {

// A 3 x 3 field whose centre holds v; ColorAt(1, 1) reads it.
void CentreField(CFilterField& field, float v)
{
    field.Resize(3, 3);
    field.Fill(0.0f);
    field[1][1] = v;
}

TEST(ColorFilterTest, ConstructorValues)
{
    CLinearFilter linear;
    CGradFilter grad;
    EXPECT_EQ(std::string(linear.m_name.c_str()), "Linear");
    EXPECT_EQ(std::string(grad.m_name.c_str()), "Grad");
    EXPECT_EQ(linear.m_flags, 0);
    EXPECT_EQ(linear.m_color1, kRed);
    EXPECT_EQ(linear.m_color2, kBlue);
    EXPECT_EQ(grad.m_color1, kRed);
    EXPECT_EQ(grad.m_slopeX, 1.0);
    EXPECT_EQ(grad.m_slopeY, 1.0);
    EXPECT_EQ(grad.m_specColor, CColor(255, 255, 55));
    EXPECT_NEAR(grad.m_lightDir.x, 0.19245, 1e-5);
    EXPECT_EQ(grad.m_lightDir.x, grad.m_lightDir.y);
    EXPECT_NEAR(grad.m_lightDir.z, 0.96225, 1e-5);
    ASSERT_EQ(grad.m_inputs.m_nCount, 1);
    EXPECT_EQ(grad.m_inputs[0], nullptr);
}

TEST(ColorFilterTest, LinearRampsBothWaysAndCaps)
{
    struct Case
    {
        float v;
        CColor expected;
    };
    const Case cases[] = {
        {0.5f, CColor(127, 0, 0)},
        {-2.0f, CColor(0, 0, 255)},  // 510 capped
        {0.0f, kBlack},
        {-0.0f, kBlack},
        {1.0f, kRed},
        {-0.25f, CColor(0, 0, 63)},
    };
    for (const Case& c : cases) {
        CFilterField field;
        CentreField(field, c.v);
        CLinearFilter filter;
        filter.m_inputs[0] = &field;
        EXPECT_EQ(filter.ColorAt(1, 1), c.expected) << c.v;
    }
    // A mixed colour scales every channel by the same cell.
    CFilterField field;
    CentreField(field, 0.5f);
    CLinearFilter filter;
    filter.m_inputs[0] = &field;
    filter.m_color1 = CColor(200, 101, 3);
    EXPECT_EQ(filter.ColorAt(1, 1), CColor(100, 50, 1));
}

TEST(ColorFilterTest, GradOnAFlatFieldIsDiffusePlusHighlight)
{
    CFilterField field;
    field.Resize(3, 3);
    field.Fill(0.25f);
    CGradFilter filter;
    filter.m_inputs[0] = &field;
    // d = t = 0.96225, P = 0.4632: T = 118, 118, 25 and S = 35, 35, 7.
    EXPECT_EQ(filter.Highlight(filter.m_lightDir.z), CColor(35, 35, 7));
    filter.m_color1 = kBlack;
    EXPECT_EQ(filter.ColorAt(1, 1), CColor(35, 35, 7));
    filter.m_color1 = CColor(100, 100, 100);
    EXPECT_EQ(filter.ColorAt(1, 1), CColor(102, 102, 74));
    filter.m_color1 = kWhite;  // 245 x 0.7 = 171, plus 35 and 7
    EXPECT_EQ(filter.ColorAt(1, 1), CColor(206, 206, 178));
}

TEST(ColorFilterTest, GradSlopeFacingAwayIsBlack)
{
    // A steep rise to the left turns the relief away from the light: d < 0,
    // and then t < 0 too.
    CFilterField field;
    field.Resize(3, 3);
    field.Fill(0.0f);
    field[1][2] = -10.0f;
    CGradFilter filter;
    filter.m_inputs[0] = &field;
    filter.m_color1 = kWhite;
    EXPECT_EQ(filter.ColorAt(1, 1), kBlack);
}

// The light comes from +x, +y and above: a cell whose right (or lower)
// neighbour stands higher than its left (or upper) one faces it more.
TEST(ColorFilterTest, GradReadsSlopesTowardsTheLight)
{
    struct Case
    {
        const char* name;
        int col, row;  // the neighbour raised by 0.2
        double slope;  // the slope along that neighbour's axis
        int expected;  // brightness against the flat 171
    };
    const Case cases[] = {
        {"rise to the right", 2, 1, 1.0, +1},
        {"rise to the left", 0, 1, 1.0, -1},
        {"rise below", 1, 2, 1.0, +1},
        {"rise above", 1, 0, 1.0, -1},
        {"flattened by its slope", 2, 1, 0.0, 0},
    };
    for (const Case& c : cases) {
        CFilterField field;
        field.Resize(3, 3);
        field.Fill(0.0f);
        field[c.row][c.col] = 0.2f;
        CGradFilter filter;
        filter.m_inputs[0] = &field;
        filter.m_color1 = kWhite;
        filter.m_specColor = kBlack;  // diffuse light only
        (c.col != 1 ? filter.m_slopeX : filter.m_slopeY) = c.slope;
        const CColor lit = filter.ColorAt(1, 1);
        EXPECT_EQ(lit.r, lit.b) << c.name;
        const int change = lit.r > 171 ? 1 : lit.r < 171 ? -1 : 0;
        EXPECT_EQ(change, c.expected) << c.name << " gives " << int(lit.r);
    }
}

// The highlight skips pow unless its bytes could depend on pow's last bits;
// every byte must be the one pow gives, near every byte boundary included.
TEST(ColorFilterTest, HighlightMatchesPowEverywhere)
{
    CGradFilter filter;
    const CColor shineColors[] = {CColor(255, 255, 55), CColor(1, 128, 254), kBlack};
    for (const CColor shine : shineColors) {
        filter.m_specColor = shine;
        const auto check = [&](double t) {
            const CColor expected = (shine * std::pow(t, 20.0)) * 0.3;
            ASSERT_EQ(filter.Highlight(t), expected) << "t = " << t;
        };
        for (int i = 1; i <= 200000; ++i)
            check(i / 200000.0 * 1.1);
        // Where a channel times t^20 lands on a whole number.
        for (const int channel : {255, 55, 128, 254, 1}) {
            for (int k = 1; k <= channel; ++k) {
                double t = std::pow(double(k) / channel, 1.0 / 20.0);
                for (int ulp = 0; ulp < 8; ++ulp)
                    t = std::nextafter(t, 0.0);
                for (int ulp = 0; ulp < 16; ++ulp, t = std::nextafter(t, 2.0))
                    check(t);
            }
        }
    }
}

TEST(ColorFilterTest, ApplyMapsTheInteriorToTheTopLeftOnly)
{
    CFilterField field;
    FillDistinct(field, 7, 6);
    CLinearFilter filter;
    filter.m_inputs[0] = &field;
    struct Case
    {
        int w, h;
    };
    for (const Case c : {Case{8, 8}, Case{3, 2}, Case{5, 4}}) {
        CImage out;
        out.Resize(c.w, c.h);
        out.Fill(kMagenta);
        filter.Apply(out);
        for (int r = 0; r < c.h; ++r) {
            for (int col = 0; col < c.w; ++col) {
                const bool inside = col < 5 && r < 4;
                EXPECT_EQ(out[r][col], inside ? filter.ColorAt(col + 1, r + 1) : kMagenta)
                    << c.w << "x" << c.h << " at " << col << "," << r;
            }
        }
    }
}

// The relief's whole-row pass must give every pixel exactly as ColorAt does,
// on gentle and on steep fields (steep enough for d and t to change sign).
TEST(ColorFilterTest, GradApplyMatchesColorAt)
{
    struct Case
    {
        const char* name;
        float scale;
        double slopeX, slopeY;
        CColor color1, shine;
    };
    const Case cases[] = {
        {"smoothed scale", 0.05f, 1.0, 1.0, CColor(120, 100, 180), CColor(255, 255, 55)},
        {"noise scale", 1.0f, 1.0, 1.0, CColor(255, 255, 255), CColor(255, 255, 55)},
        {"steep", 20.0f, 1.0, 1.0, CColor(60, 200, 90), CColor(255, 255, 255)},
        {"other slopes", 0.3f, -2.5, 0.5, CColor(99, 149, 249), CColor(1, 128, 254)},
    };
    for (const Case& c : cases) {
        CFilterField field;
        FillDistinct(field, 83, 61, 11);
        for (int r = 0; r < 61; ++r)
            for (int col = 0; col < 83; ++col)
                field[r][col] *= c.scale;
        CGradFilter filter;
        filter.m_inputs[0] = &field;
        filter.m_slopeX = c.slopeX;
        filter.m_slopeY = c.slopeY;
        filter.m_color1 = c.color1;
        filter.m_specColor = c.shine;
        CImage out;
        out.Resize(81, 59);
        filter.Apply(out);
        for (int r = 0; r < 59; ++r)
            for (int col = 0; col < 81; ++col)
                ASSERT_EQ(out[r][col], filter.ColorAt(col + 1, r + 1)) << c.name << " at " << col << "," << r;
    }
}

TEST(ColorFilterTest, ApplyWithoutAnInteriorLeavesTheImage)
{
    CLinearFilter linear;
    CGradFilter grad;
    for (CColorFilter* filter : {static_cast<CColorFilter*>(&linear), static_cast<CColorFilter*>(&grad)}) {
        CImage out;
        out.Resize(4, 4);
        out.Fill(kMagenta);
        filter->Apply(out);
        CFilterField tiny;
        tiny.Resize(2, 2);
        tiny.Fill(1.0f);
        filter->m_inputs[0] = &tiny;
        filter->Apply(out);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(out[y][x], kMagenta);
    }
}

}  // namespace
