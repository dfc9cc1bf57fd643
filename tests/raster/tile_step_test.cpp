#include "raster/tile.h"

#include <climits>

#include <gtest/gtest.h>

#include "support/gradient.h"

namespace {

constexpr int kW = 50;
constexpr int kH = 40;

// A black 150 x 40 picture over a gradient background, and a tile of one
// plain colour at own, so every pixel tells what was drawn there.
const CColor kFace(9, 9, 9);

struct CPlainFaceScene
{
    CImage background, picture;
    CTile tile;

    CPlainFaceScene(CVec2 own, int flags)
    {
        Gradient(background, 150, 40, 200);
        picture.Resize(150, 40);
        picture.Fill(kBlack);
        tile.Resize(kW, kH);
        tile.Fill(kFace);
        tile.m_nX = own.x;
        tile.m_nY = own.y;
        tile.m_nFlags = flags;
    }
};

// The picture a frame must leave: background over both places, then the face
// at (px, py) when it is drawn at all.
void ExpectFrame(const CImage& picture, const CImage& background, const CTile& face, int px,
                 int py)
{
    int wrong = 0;
    for (int y = 0; y < picture.m_nHeight; ++y)
        for (int x = 0; x < picture.m_nWidth; ++x) {
            const bool onFace = x >= px && x < px + kW && y >= py && y < py + kH;
            const CColor expected = onFace ? face[y - py][x - px] : background[y][x];
            if (picture[y][x] != expected && wrong++ < 3)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
}

struct SlideCase
{
    const char* name;
    CVec2 tile, hole;  // top-left corners
    int pictureW, pictureH;
    int along[9];      // the face's x (or y for a vertical slide) for k = 9 .. 1
    bool vertical;
};

void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class DrawStepTest : public ::testing::TestWithParam<SlideCase>
{
};

// Each frame as the engine runs it: the hole first, then the moving tile.
TEST_P(DrawStepTest, FaceFollowsTheTableFrameByFrame)
{
    const SlideCase& c = GetParam();
    CImage background, picture;
    Gradient(background, c.pictureW, c.pictureH, 200);
    ASSERT_TRUE(picture.Resize(c.pictureW, c.pictureH));
    picture.Fill(kBlack);
    CTile tile, hole;
    Gradient(tile, kW, kH, 60);
    tile.m_nFlags = TILE_SOLID | TILE_MOVABLE;
    tile.m_nX = c.tile.x;
    tile.m_nY = c.tile.y;
    hole.m_nFlags = TILE_HOLE;
    hole.m_nX = c.hole.x;
    hole.m_nY = c.hole.y;

    for (int k = 9; k >= 1; --k) {
        SCOPED_TRACE(::testing::Message() << "k = " << k);
        hole.DrawStep(picture, kW, kH, c.tile, k, background);
        tile.DrawStep(picture, kW, kH, c.hole, k, background);
        const int along = c.along[9 - k];
        ExpectFrame(picture, background, tile, c.vertical ? c.tile.x : along,
                    c.vertical ? along : c.tile.y);
    }
}

const SlideCase kSlides[] = {
    {"MovingLeft", {50, 0}, {0, 0}, 100, 40, {25, 22, 19, 16, 13, 11, 8, 5, 2}, false},
    {"MovingRight", {0, 0}, {50, 0}, 100, 40, {25, 28, 31, 33, 36, 39, 42, 44, 47}, false},
    {"MovingUp40", {0, 40}, {0, 0}, 50, 80, {20, 17, 15, 13, 11, 8, 6, 4, 2}, true},
};

INSTANTIATE_TEST_SUITE_P(Slides, DrawStepTest, ::testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });

// What one DrawStep paints for each pair of drawing flags.  The tile sits at
// x = 100, the other place at x = 0; at k = 9 the midpoint is x = 50.
TEST(DrawStepFlagsTest, EachFlagPairPaintsItsOwnBlocks)
{
    struct Block
    {
        int x;
        bool face;
    };
    struct Case
    {
        const char* name;
        int flags;
        Block blocks[2];
        int count;
    };
    const Case cases[] = {
        {"SolidHole", TILE_SOLID | TILE_HOLE, {{100, true}, {0, true}}, 2},
        {"Solid", TILE_SOLID, {{50, true}}, 1},
        {"Hole", TILE_HOLE, {{100, false}, {0, false}}, 2},
        {"Neither", 0, {{50, false}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlainFaceScene scene(CVec2(100, 0), c.flags);
        const CImage& background = scene.background;
        const CImage& picture = scene.picture;

        scene.tile.DrawStep(scene.picture, kW, kH, CVec2(0, 0), 9, background);

        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 150; ++x) {
                CColor expected = kBlack;
                for (int i = 0; i < c.count; ++i)
                    if (x >= c.blocks[i].x && x < c.blocks[i].x + kW)
                        expected = c.blocks[i].face ? kFace : background[y][x];
                ASSERT_EQ(picture[y][x], expected) << x << "," << y;
            }
    }
}

// Places far apart and huge step counts: the position rule holds as in exact
// arithmetic, where (own - other) x step is wider than an int.
TEST(DrawStepExtremesTest, PositionIsExactWhateverTheNumbers)
{
    struct Case
    {
        const char* name;
        CVec2 own, other;
        int step;
        bool drawn;
        int atX;  // where the face lands when drawn
    };
    constexpr int kFar = (1 << 30) + 100;
    const Case cases[] = {
        {"MidpointOfPlacesMoreThanAnIntApart", {kFar, 0}, {-kFar, 0}, 9, true, 0},
        {"HugeStepCarriesTheFaceFarRight", {2, 0}, {0, 0}, INT_MAX, false, 0},
        {"HugeNegativeStepCarriesItFarLeft", {2, 0}, {0, 0}, INT_MIN, false, 0},
        {"EndsOfTheRangeAtEveryStep", {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, INT_MIN, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlainFaceScene scene(c.own, TILE_SOLID | TILE_MOVABLE);
        const CImage& picture = scene.picture;

        scene.tile.DrawStep(scene.picture, kW, kH, c.other, c.step, scene.background);

        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 150; ++x) {
                const bool onFace = c.drawn && x >= c.atX && x < c.atX + kW && y < kH;
                ASSERT_EQ(picture[y][x], onFace ? kFace : kBlack) << x << "," << y;
            }
    }
}

}  // namespace
