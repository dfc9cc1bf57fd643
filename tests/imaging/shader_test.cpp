/*
 * Checks the vector and float colour arithmetic first, then the two lighting models built on it,
 * against values worked out by hand. A shader takes a normal and a surface colour and adds up
 * diffuse light, ambient light and, for Phong, a highlight. The table-driven cases use white for
 * both surface and light, so one grey level describes all three channels. The last test colours
 * them differently to tell the terms apart.
 */
#include "imaging/shader.h"

#include <gtest/gtest.h>

namespace {

// The order is blue, green, red, as in CColorF's three-value constructor. The comparison is exact,
// so expected values must be rounded to float the way the code does it.
void ExpectChannels(const CColorF& c, float blue, float green, float red)
{
    EXPECT_EQ(c.b, blue);
    EXPECT_EQ(c.g, green);
    EXPECT_EQ(c.r, red);
}

TEST(Vec3Test, LengthNormalizeAndDivision)
{
    CVec3 zero;
    EXPECT_EQ(zero.Length(), 0.0);
    // A zero vector has no direction: Normalize reports false and leaves it unchanged.
    EXPECT_FALSE(zero.Normalize());
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.z, 0.0);

    CVec3 v(3.0, 0.0, -4.0);
    EXPECT_EQ(v.Length(), 5.0);
    EXPECT_EQ(Dot(v, CVec3(1.0, 7.0, 2.0)), -5.0);
    // Dividing by zero returns the vector as it was, not infinities.
    const CVec3 same = v / 0.0;
    EXPECT_EQ(same.x, 3.0);
    EXPECT_EQ(same.z, -4.0);
    const CVec3 half = v / 2.0;
    EXPECT_EQ(half.x, 1.5);
    EXPECT_EQ(half.z, -2.0);
    ASSERT_TRUE(v.Normalize());
    EXPECT_EQ(v.x, 0.6);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, -0.8);
}

TEST(ColorFTest, WorksInDoubleRoundsToFloatAndCapsSumsAtOne)
{
    const CColorF white;
    ExpectChannels(white, 1.0f, 1.0f, 1.0f);
    // The scalar stays a double until the channel is rounded.
    ExpectChannels(white * 0.1, 0.1f, 0.1f, 0.1f);
    // Products are not capped: 9 x 1/3 stays 3, and the next line keeps a negative channel.
    ExpectChannels(CColorF(3.0f, 6.0f, 9.0f) * (1.0 / 3.0), 1.0f, 2.0f, 3.0f);
    ExpectChannels(CColorF(0.5f, 0.25f, 2.0f) * CColorF(0.5f, 4.0f, -1.0f), 0.25f, 1.0f, -2.0f);
    // Sums are capped above only.
    ExpectChannels(CColorF(0.7f, 0.25f, -3.0f) + CColorF(0.6f, 0.5f, 1.0f), 1.0f, 0.75f, -2.0f);
}

TEST(ShaderTest, ConstructorDefaults)
{
    // Each model's default weights reach exactly 1 when fully lit: 0.5 + 0.3 + 0.2 for Phong, 0.8
    // + 0.2 for Lambert.
    CPhongShader phong;
    ExpectChannels(phong.m_lightColor, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(phong.m_lightDir.x, 0.0);
    EXPECT_EQ(phong.m_lightDir.y, 0.0);
    EXPECT_EQ(phong.m_lightDir.z, -1.0);
    EXPECT_EQ(phong.m_reserved.Length(), 0.0);
    EXPECT_EQ(phong.m_kd, 0.5);
    EXPECT_EQ(phong.m_ks, 0.3);
    EXPECT_EQ(phong.m_exponent, 10.0);
    ExpectChannels(phong.m_ambient, 0.2f, 0.2f, 0.2f);

    CLambertShader lambert;
    EXPECT_EQ(lambert.m_kd, 0.8);
    ExpectChannels(lambert.m_ambient, 0.2f, 0.2f, 0.2f);
}

struct ShadeCase
{
    const char* name;
    bool phong;
    CVec3 normal;
    CVec3 light;
    float expected;  // every channel, for a white surface under white light
};

class ShadeTest : public testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeTest, LitGreyLevel)
{
    const ShadeCase& c = GetParam();
    CPhongShader phong;
    CLambertShader lambert;
    CShader& shader = c.phong ? static_cast<CShader&>(phong) : lambert;
    shader.m_lightDir = c.light;
    const CColorF lit = shader.Shade(c.normal, CColorF());
    ExpectChannels(lit, c.expected, c.expected, c.expected);
    // The three extra integers must not change the result for either model.
    const CColorF viaEx = shader.ShadeEx(c.normal, CColorF(), 1, 2, 3);
    ExpectChannels(viaEx, c.expected, c.expected, c.expected);
}

// The eye is on the -z side. In the Phong cases below, s works out as l.z - 2 (n.l) n.z.
const CVec3 kFacingEye(0.0, 0.0, -1.0);
const CVec3 kAwayFromEye(0.0, 0.0, 1.0);
const CVec3 kDefaultLight(0.0, 0.0, -1.0);

INSTANTIATE_TEST_SUITE_P(
    Models, ShadeTest,
    testing::Values(
        // n.l = 1: 1 x 0.8 + 0.2.
        ShadeCase{"LambertFacingLight", false, kFacingEye, kDefaultLight, 1.0f},
        // Turned away: the ambient alone.
        ShadeCase{"LambertTurnedAway", false, kAwayFromEye, kDefaultLight, 0.2f},
        // 0.5 + 0.2 + a full highlight of 0.3.
        ShadeCase{"PhongFacingLight", true, kFacingEye, kDefaultLight, 1.0f},
        // n.l = -1 is not tested before the highlight: s = -1 + 2 = 1.
        ShadeCase{"PhongTurnedAwayStillMirrors", true, kAwayFromEye, kDefaultLight, 0.5f},
        // n.l = 0 and s = -1, clamped to 0: no highlight at all.
        ShadeCase{"PhongGrazing", true, CVec3(1.0, 0.0, 0.0), kDefaultLight, 0.2f},
        // A zero light gives s = 0 and pow(0, 10) = 0.
        ShadeCase{"PhongZeroMirror", true, kFacingEye, CVec3(0.0, 0.0, 0.0), 0.2f}),
    [](const testing::TestParamInfo<ShadeCase>& info) { return std::string(info.param.name); });

TEST(ShaderTest, PhongHighlightTakesTheLightColourNotTheSurface)
{
    CPhongShader phong;
    // The surface reflects only blue and the light has none, so the diffuse term is zero in every
    // channel and the highlight shows alone above the ambient.
    phong.m_lightColor = CColorF(0.0f, 0.5f, 1.0f);
    const CColorF lit = phong.Shade(kFacingEye, CColorF(1.0f, 0.0f, 0.0f));
    // Blue: 1 x 0 x 0.5 + 0.2 + 0; green: 0 + 0.2 + 0.5 x 0.3; red: 0 + 0.2 + 0.3.
    ExpectChannels(lit, 0.2f, static_cast<float>(0.2f + double(0.15f)), 0.5f);
}

}  // namespace
