/*
 * Checks RenderBulgedFace byte by byte by scripting its random draws and comparing the face with
 * one computed here straight from CPhongShader. A FaceDraws names the eight draws: Render feeds
 * them to the renderer through a CScriptedRand, while ReferenceFace adds the same numbers to the
 * base colours and weights itself and draws nothing. Other tests pin known bytes, the number of
 * draws, the remainder each draw is reduced by, and the floor on red.
 */
#include "imaging/bulged_face.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/shader.h"
#include "scripted_rand.h"

namespace {

// The eight draws of one face, in the order they are made.
struct FaceDraws
{
    // The order is part of the contract, blue before green before red for both colours: Script()
    // hands the values over by position, so swapping two fields would feed a draw to the wrong
    // quantity.
    int lightBlue, lightGreen, lightRed, ks, kd, surfaceBlue, surfaceGreen, surfaceRed;

    std::vector<int> Script() const
    {
        return {lightBlue, lightGreen, lightRed, ks, kd, surfaceBlue, surfaceGreen, surfaceRed};
    }
};

const FaceDraws kLowest{0, 0, 0, 0, 0, 0, 0, 0};
// The largest remainder of each draw. It gives a light red of 220 + 9 = 229, a surface red of 200
// + 54 = 254 and both weights at 0.5 + 0.002 * 99 = 0.698.
const FaceDraws kHighest{99, 99, 9, 99, 99, 29, 29, 54};
const FaceDraws kMixed{37, 81, 4, 12, 66, 3, 17, 41};

// CColorF takes blue, green, red, the reverse of CColor's constructor, so the 0.2f that comes
// third in the ambient colours below is red.
CColorF Unit(const CColor& c)
{
    const double inv = 1.0 / 255.0;
    return {static_cast<float>(c.b * inv), static_cast<float>(c.g * inv), static_cast<float>(c.r * inv)};
}

// The face worked out pixel by pixel through the light model, exactly as the
// steps read, with nothing cached.
void ReferenceFace(CImage& image, int w, int h, const FaceDraws& d)
{
    CPhongShader shader;
    const CVec3 light(-1.0, -1.0, -4.0);
    shader.m_lightDir = light / light.Length();
    shader.m_lightColor = Unit(CColor(220 + d.lightRed, 150 + d.lightGreen, 150 + d.lightBlue));
    shader.m_exponent = 300.0;
    shader.m_ks = 0.5 + 0.002 * d.ks;
    shader.m_kd = 0.5 + 0.002 * d.kd;
    shader.m_ambient = CColorF(0.1f, 0.1f, 0.2f);
    const CColor surface(200 + d.surfaceRed, 150 + d.surfaceGreen, 200 + d.surfaceBlue);
    // One and a half diagonals, 96.05 for 50 x 40. No pixel lies further than half a diagonal from
    // the centre, so the face is a shallow cap of a large sphere.
    const double radius = 1.5 * std::sqrt(double(w * w + h * h));

    image.Resize(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = x - w / 2;
            const int dy = y - h / 2;
            const double rho = std::sqrt(double(dx * dx + dy * dy));
            CVec3 n(0.0, 0.0, -1.0);
            // Keeps the square root's argument positive. The normal's z is negative because the
            // eye lies towards -z, as does the light.
            if (rho < radius)
                n = CVec3(dx, dy, -std::sqrt(radius * radius - rho * rho));
            n.Normalize();
            const CColorF lit = shader.Shade(n, Unit(surface));
            // The cast truncates, so a channel of 132.3 becomes 132; rounding here would break the
            // exact comparison.
            image[y][x] = CColor(static_cast<int>(lit.r * 255.0), static_cast<int>(lit.g * 255.0),
                                 static_cast<int>(lit.b * 255.0));
        }
    }
}

void Render(CImage& image, int w, int h, const FaceDraws& d)
{
    // The script has to be in place before the renderer draws and stay alive until it returns,
    // hence a named local rather than a temporary.
    CScriptedRand draws(d.Script(), 0);
    image.Resize(w, h);
    RenderBulgedFace(image);
}

int Brightness(const CColor& c) { return c.r + c.g + c.b; }

TEST(BulgedFaceTest, LowestDrawsGiveTheKnownFifty)
{
    CImage face;
    Render(face, 50, 40, kLowest);
    // At the centre the normal faces the eye and meets the light at a cosine of 4 / sqrt(18) =
    // 0.943. Red is 0.2 + 0.5 * 0.943 * (220 / 255) * (200 / 255) = 0.519, which times 255
    // truncates to 132.
    EXPECT_EQ(face[20][25], CColor(132, 67, 80));

    // The highlight term peaks at (14, 9); in bytes its two diagonal
    // neighbours towards the light's spot tie with it, nothing is brighter.
    int brightest = 0;
    int darkX = 0, darkY = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            brightest = std::max(brightest, Brightness(face[y][x]));
            // Strictly less, so the first of equal pixels wins. Ending at (49, 39), the last pixel
            // scanned, therefore proves that every other pixel is brighter.
            if (Brightness(face[y][x]) < Brightness(face[darkY][darkX])) {
                darkX = x;
                darkY = y;
            }
        }
    }
    EXPECT_EQ(Brightness(face[9][14]), brightest);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            if (Brightness(face[y][x]) == brightest) {
                // The normal midway between light and eye leans 0.236 / 1.943 = 0.121 up and left.
                // On a sphere of radius 96 that is about 11.5 pixels from (25, 20), near (13.5,
                // 8.5), hence the two by two block.
                EXPECT_TRUE(x >= 13 && x <= 14 && y >= 8 && y <= 9) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(darkX, 49);
    EXPECT_EQ(darkY, 39);
    for (const CColor corner : {face[0][0], face[0][49], face[39][0]})
        EXPECT_GT(Brightness(corner), Brightness(face[39][49]));
}

TEST(BulgedFaceTest, EightDrawsPerFaceEvenWhenEmpty)
{
    for (const int side : {0, 1, 50}) {
        CImage face;
        face.Resize(side, side);
        const auto before = vexrand::DrawCount();
        RenderBulgedFace(face);
        EXPECT_EQ(vexrand::DrawCount() - before, 8u) << side;
    }
    CImage empty;
    RenderBulgedFace(empty);
    EXPECT_EQ(empty.m_nWidth, 0);
}

TEST(BulgedFaceTest, DrawsTakeTheirOwnRemainders)
{
    // 100, 100, 10, ... map to the lowest draws: each remainder is its own.
    const FaceDraws wrapped{100, 200, 10, 300, 100, 30, 60, 55};
    CImage expected, face;
    Render(expected, 50, 40, kLowest);
    Render(face, 50, 40, wrapped);
    EXPECT_EQ(face[20][25], expected[20][25]);
    EXPECT_EQ(face[39][49], expected[39][49]);
}

TEST(BulgedFaceTest, NoPixelHasRedZeroAndEveryPadIsZero)
{
    for (const FaceDraws& d : {kLowest, kHighest, kMixed}) {
        CImage face;
        Render(face, 50, 40, d);
        for (int y = 0; y < face.m_nHeight; ++y) {
            for (int x = 0; x < face.m_nWidth; ++x) {
                // 51 is the ambient red alone, 0.2 * 255. CBoard::Build greys the background
                // wherever a face's red is 0, so a rendered face must not reach it.
                ASSERT_GE(face[y][x].r, 51) << x << "," << y;
                ASSERT_EQ(face[y][x].pad, 0);
            }
        }
    }
}

TEST(BulgedFaceTest, SinglePixelFacesTheEye)
{
    CImage face;
    Render(face, 1, 1, kMixed);
    CPhongShader shader;
    const CVec3 light(-1.0, -1.0, -4.0);
    shader.m_lightDir = light / light.Length();
    // kMixed worked out by hand: 220 + 4, 150 + 81, 150 + 37, and for the surface below 200 + 41,
    // 150 + 17, 200 + 3.
    shader.m_lightColor = Unit(CColor(224, 231, 187));
    shader.m_exponent = 300.0;
    shader.m_ks = 0.5 + 0.002 * 12;
    shader.m_kd = 0.5 + 0.002 * 66;
    shader.m_ambient = CColorF(0.1f, 0.1f, 0.2f);
    const CColorF lit = shader.Shade(CVec3(0.0, 0.0, -1.0), Unit(CColor(241, 167, 203)));
    EXPECT_EQ(face[0][0], CColor(static_cast<int>(lit.r * 255.0), static_cast<int>(lit.g * 255.0),
                                 static_cast<int>(lit.b * 255.0)));
}

// The renderer caches what depends only on the size; every byte must still
// be the one the light model gives pixel by pixel, also when sizes alternate.
TEST(BulgedFaceTest, MatchesThePixelByPixelLightModel)
{
    struct Size
    {
        int w, h;
    };
    // 7 x 3 and 3 x 7 share both pixel count and diagonal, so a cache keyed on either alone would
    // fail here. 50 x 40 returns after other sizes.
    const Size sizes[] = {{50, 40}, {1, 1}, {2, 1}, {7, 3}, {3, 7}, {64, 48}, {50, 40}, {13, 29}};
    const FaceDraws drawSets[] = {kLowest, kHighest, kMixed, {5, 95, 9, 50, 0, 29, 0, 27}};
    for (const Size& s : sizes) {
        for (const FaceDraws& d : drawSets) {
            CImage face;
            Render(face, s.w, s.h, d);
            CImage expected;
            ReferenceFace(expected, s.w, s.h, d);
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    ASSERT_EQ(face[y][x], expected[y][x])
                        << s.w << "x" << s.h << " at " << x << "," << y << " draws " << d.ks;
        }
    }
}

TEST(BulgedFaceTest, OverwritesEveryPixel)
{
    CImage face;
    face.Resize(6, 5);
    face.Fill(CColor(0, 0, 0));
    // The size equals the one Render asks for, so the test counts on Resize leaving the old values
    // for the renderer to replace.
    face[2][3].pad = 77;
    Render(face, 6, 5, kMixed);
    CImage expected;
    ReferenceFace(expected, 6, 5, kMixed);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(face[y][x], expected[y][x]);
}

}  // namespace
