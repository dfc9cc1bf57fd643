#include "imaging/face_grid.h"

#include <vector>

#include <gtest/gtest.h>

#include "imaging/bulged_face.h"
#include "raster/image.h"
#include "raster/vex_rand.h"
#include "support/fresh_rand.h"

namespace {

using FaceGridTest = FreshRandTest;

struct Call
{
    int number, x, y;
    bool operator==(const Call& o) const { return number == o.number && x == o.x && y == o.y; }
};

const CColor kOutside(1, 2, 3);
const CColor kMark(4, 5, 6);

// A 3 x 2 grid of 4 x 3 cells in a picture one pixel wider and taller: cell
// k gets the k-th cushion of the random sequence, the callback sees each cell
// once, in reading order, and what it draws is not covered by the next
// cushion; nothing outside the grid is touched.
TEST_F(FaceGridTest, PaintsTheCushionsInReadingOrderAndHandsOverEachCell)
{
    std::vector<CImage> faces(6);
    for (CImage& face : faces) {
        face.Resize(4, 3);
        RenderBulgedFace(face);
    }
    vexrand::SetState(1);
    const auto drawsBefore = vexrand::DrawCount();

    CImage picture;
    picture.Resize(13, 7);
    picture.Fill(kOutside);
    std::vector<Call> calls;
    PaintFaceGrid(picture, 3, 2, 4, 3, [&](int number, int x, int y) {
        calls.push_back({number, x, y});
        picture[y][x] = kMark;
    });

    EXPECT_EQ(calls, (std::vector<Call>{{1, 0, 0}, {2, 4, 0}, {3, 8, 0},
                                        {4, 0, 3}, {5, 4, 3}, {6, 8, 3}}));
    EXPECT_EQ(vexrand::DrawCount() - drawsBefore, 48u);
    EXPECT_EQ(g_faceImage.m_nWidth, 4);
    EXPECT_EQ(g_faceImage.m_nHeight, 3);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool inside = x < 12 && y < 6;
            const bool corner = inside && x % 4 == 0 && y % 3 == 0;
            const CColor want = !inside ? kOutside
                                : corner ? kMark
                                         : faces[(y / 3) * 3 + x / 4][y % 3][x % 4];
            ASSERT_EQ(picture[y][x], want) << x << "," << y;
        }
}

}  // namespace
