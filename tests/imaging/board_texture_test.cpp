#include "imaging/board_texture.h"

#include <vector>

#include <gtest/gtest.h>

#include "field_fixture.h"
#include "imaging/grad_filter.h"
#include "imaging/kernel_filter.h"
#include "imaging/point_filter.h"
#include "scripted_rand.h"

namespace {

constexpr int kInteriorWidth = 80;
constexpr int kInteriorHeight = 60;

// Noise that repeats with the 80 x 60 interior: the draw for a cell depends
// only on the interior cell it wraps onto, so a field of any size holds the
// same torus.  After the noise draws come the eight draws of the chain.
struct ChainDraws
{
    int fieldWidth;
    int fieldHeight;
    std::vector<int> tail;  // smear, colouring, six colour draws

    int operator()(long i) const
    {
        const long cells = long(fieldWidth) * fieldHeight;
        if (i >= cells)
            return i - cells < long(tail.size()) ? tail[i - cells] : 0;
        const int r = (int(i / fieldWidth) - 1 + kInteriorHeight) % kInteriorHeight;
        const int c = (int(i % fieldWidth) - 1 + kInteriorWidth) % kInteriorWidth;
        return int((unsigned(r * 7919 + c * 104729) * 2654435761u) >> 7) % 2001;
    }
};

void SizeField(CFilterField& field, CImage& texture, int w, int h)
{
    field.Resize(w, h);
    texture.Resize(w - 2, h - 2);
    texture.Fill(kMagenta);
}

void MakeTexture(CFilterField& field, CImage& texture, const ChainDraws& draws)
{
    CScriptedRand script(draws);
    MakeBoardTexture(field, texture);
}

TEST(BoardTextureTest, TakesOneDrawPerCellAndEightMore)
{
    CFilterField field;
    CImage texture;
    SizeField(field, texture, 82, 62);
    const auto before = vexrand::DrawCount();
    MakeBoardTexture(field, texture);
    EXPECT_EQ(vexrand::DrawCount() - before, 5092u);
}

// Runs the chain step by step with the filters themselves, with the kernel
// and the colouring the draws are expected to choose.
void ExpectedChain(CFilterField& field, CImage& texture, const ChainDraws& draws,
                   const double smear[9], bool grad, CColor color1, CColor color2)
{
    CScriptedRand script(draws);
    CRandomFilter noise;
    noise.m_inputs[0] = &field;
    noise.Apply();
    CKernelFilter smoothing;
    smoothing.m_inputs[0] = &field;
    for (int i = 0; i < 20; ++i)
        smoothing.Apply();
    CKernelFilter smearing;
    smearing.m_inputs[0] = &field;
    for (int i = 0; i < 9; ++i)
        smearing.m_kernel[i] = smear[i];
    for (int i = 0; i < 10; ++i)
        smearing.Apply();
    CGradFilter relief;
    CLinearFilter ramp;
    CLinearFilter& colour = grad ? relief : ramp;
    colour.m_inputs[0] = &field;
    colour.m_color1 = color1;
    colour.m_color2 = color2;
    colour.Apply(texture);
}

bool SameImage(const CImage& a, const CImage& b)
{
    if (a.m_nWidth != b.m_nWidth || a.m_nHeight != b.m_nHeight)
        return false;
    for (int y = 0; y < a.m_nHeight; ++y) {
        for (int x = 0; x < a.m_nWidth; ++x) {
            if (a[y][x] != b[y][x])
                return false;
        }
    }
    return true;
}

const double kTopRight[9] = {0, 0, 0.5, 0, 0, 0, 0.5, 0, 0};
const double kTopLeft[9] = {0.5, 0, 0, 0, 0, 0, 0, 0, 0.5};

TEST(BoardTextureTest, DrawsChooseTheSmearAndTheColouring)
{
    struct Case
    {
        const char* name;
        std::vector<int> tail;
        const double* smear;
        bool grad;
        CColor color1, color2;  // red, green, blue
    };
    const Case cases[] = {
        {"100 and 100: top-right smear, grad", {100, 100, 7, 8, 9, 10, 11, 12}, kTopRight, true,
         CColor(59, 58, 37), CColor(62, 61, 40)},
        {"101 and 101: top-left smear, linear", {101, 101, 7, 8, 9, 10, 11, 12}, kTopLeft, false,
         CColor(59, 58, 57), CColor(62, 61, 60)},
        {"0 and 199", {0, 199, 0, 0, 0, 0, 0, 0}, kTopRight, false, CColor(50, 50, 50),
         CColor(50, 50, 50)},
        {"remainders of 200", {300, 501, 219, 99, 99, 32767, 32767, 32767}, kTopRight, false,
         CColor(50 + 99 % 190, 149, 50 + 219 % 100), CColor(50 + 32767 % 190, 50 + 32767 % 100, 117)},
        {"grad's own ranges", {5, 95, 219, 99, 99, 32767, 32767, 32767}, kTopRight, true,
         CColor(149, 149, 249), CColor(50 + 32767 % 100, 50 + 32767 % 100, 30 + 32767 % 220)},
    };
    for (const Case& c : cases) {
        const ChainDraws draws{82, 62, c.tail};
        CFilterField field, expectedField;
        CImage texture, expectedTexture;
        SizeField(field, texture, 82, 62);
        SizeField(expectedField, expectedTexture, 82, 62);
        MakeTexture(field, texture, draws);
        ExpectedChain(expectedField, expectedTexture, draws, c.smear, c.grad, c.color1, c.color2);
        EXPECT_TRUE(SameField(field, expectedField)) << c.name;
        EXPECT_TRUE(SameImage(texture, expectedTexture)) << c.name;
    }
}

// After the chain every ring cell still holds the interior cell that would
// be its neighbour on the torus.
TEST(BoardTextureTest, RingFollowsTheOppositeEdge)
{
    CFilterField field;
    CImage texture;
    SizeField(field, texture, 82, 62);
    MakeBoardTexture(field, texture);
    for (int r = 1; r <= 60; ++r) {
        EXPECT_EQ(field[r][0], field[r][80]);
        EXPECT_EQ(field[r][81], field[r][1]);
    }
    for (int c = 1; c <= 80; ++c) {
        EXPECT_EQ(field[0][c], field[60][c]);
        EXPECT_EQ(field[61][c], field[1][c]);
    }
    EXPECT_EQ(field[0][0], field[60][80]);
    EXPECT_EQ(field[61][81], field[1][1]);
}

// What the wrap promises: the texture is exactly what the same chain makes
// of a field that really is periodic.  Two by two copies of the noise in a
// field twice as large, run through the same chain, give two by two copies
// of the texture, so the texture repeated over the board has no seam in its
// smoothing, its smear or its lighting.
TEST(BoardTextureTest, RepeatsWithoutASeam)
{
    for (const std::vector<int>& tail :
         {std::vector<int>{100, 100, 7, 8, 9, 10, 11, 12}, std::vector<int>{101, 101, 7, 8, 9, 10, 11, 12}}) {
        CFilterField field, twice;
        CImage texture, large;
        SizeField(field, texture, 82, 62);
        SizeField(twice, large, 162, 122);
        MakeTexture(field, texture, ChainDraws{82, 62, tail});
        MakeTexture(twice, large, ChainDraws{162, 122, tail});

        CImage repeated;
        repeated.Resize(160, 120);
        repeated.TileFrom(texture);
        EXPECT_TRUE(SameImage(large, repeated)) << tail[0];
        for (int r = 1; r <= 120; ++r)
            for (int c = 1; c <= 160; ++c)
                ASSERT_EQ(twice[r][c], field[(r - 1) % 60 + 1][(c - 1) % 80 + 1]) << c << "," << r;
    }
}

TEST(BoardTextureTest, SmallTextureTakesTheTopLeftOfTheInterior)
{
    CFilterField field, reference;
    CImage texture, full;
    SizeField(field, texture, 82, 62);
    SizeField(reference, full, 82, 62);
    texture.Resize(30, 20);
    const ChainDraws draws{82, 62, {101, 100, 1, 2, 3, 4, 5, 6}};
    MakeTexture(field, texture, draws);
    MakeTexture(reference, full, draws);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(texture[y][x], full[y][x]);
}

}  // namespace
