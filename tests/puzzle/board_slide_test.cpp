/*
 * Follows an animated move from click to rest. Click with true records the two cells, counts the
 * move and sets ten steps, but leaves cells and picture alone. Each StepSlide lowers the step
 * count: the first nine calls paint the face between the two cells, and the tenth swaps the cells
 * and shows them at rest. Until then the board counts as unsolved and ignores further clicks.
 */
#include "puzzle/board.h"

#include <gtest/gtest.h>

#include "board_setup.h"

namespace {

using namespace boardtest;

struct SlideCase
{
    const char* name;
    const char* map;
    int clickX, clickY;
    int tileCol, tileRow, holeCol, holeRow;
    // The first frame already shows the face halfway: in "Left" it starts at x 50, the hole is at
    // 0 and step 9 draws it at 25. Opposite directions are not mirror images, as at step 6 the
    // face is 16 pixels from the hole going left but 17 going right. The resting place is not
    // listed.
    int along[9];  // the face's x (or y for a vertical slide) for steps 9 .. 1
    bool vertical;
};

void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class SlideTest : public ::testing::TestWithParam<SlideCase>
{
};

// One frame must differ from the frame before only inside the two cell
// rectangles: the background over both, the moving face on top at its place.
std::vector<CColor> ExpectedFrame(const CImage& before, const CTile& face, int faceX, int faceY,
                                  CVec2 tilePlace, CVec2 holePlace)
{
    std::vector<CColor> out = Pixels(before);
    const int width = before.m_nWidth;
    // Both backgrounds go down before the face, which overlaps the two cells while it is under
    // way; the other order would erase it.
    for (CVec2 place : {tilePlace, holePlace})
        for (int y = place.y; y < place.y + kTileH; ++y)
            for (int x = place.x; x < place.x + kTileW; ++x)
                out[y * width + x] = BackgroundPixel(x, y);
    for (int j = 0; j < kTileH; ++j)
        for (int i = 0; i < kTileW; ++i)
            out[(faceY + j) * width + faceX + i] = face[j][i];
    return out;
}

TEST_P(SlideTest, TenStepsFrameByFrame)
{
    const SlideCase& c = GetParam();
    CBoard board;
    CImage picture;
    SetUpBoard(board, picture, c.map);
    const auto solved = Homes(board);
    const auto atRest = Pixels(picture);
    // Refers to the cell, not to the face. It describes the moving tile until the last step swaps
    // the contents, after which it names the hole, so the pointer and the starting place are saved
    // separately.
    const CTile& moving = board.m_tiles[c.tileRow][c.tileCol];
    const CColor* face = moving.m_storage.m_pData;
    const CVec2 tilePlace(moving.m_nX, moving.m_nY);
    const CVec2 holePlace(c.holeCol * kTileW, c.holeRow * kTileH);

    board.Click(c.clickX, c.clickY, true);
    EXPECT_EQ(board.m_nSlideSteps, 10);
    EXPECT_EQ(board.m_nMoves, 1);
    EXPECT_EQ(board.m_nClickCol, c.tileCol);
    EXPECT_EQ(board.m_nClickRow, c.tileRow);
    EXPECT_EQ(board.m_nHoleCol, c.holeCol);
    EXPECT_EQ(board.m_nHoleRow, c.holeRow);
    EXPECT_EQ(Homes(board), solved);  // nothing swapped or drawn yet
    EXPECT_EQ(Pixels(picture), atRest);

    // Clicks while sliding change nothing, not even the clicked cell.
    board.Click(0, 0, true);
    board.Click(c.clickX, c.clickY, false);
    EXPECT_EQ(board.m_nClickCol, c.tileCol);
    EXPECT_EQ(board.m_nClickRow, c.tileRow);
    EXPECT_EQ(board.m_nSlideSteps, 10);
    EXPECT_EQ(board.m_nMoves, 1);
    // Every home is still in its solved position here, so the running slide alone makes this
    // false.
    EXPECT_FALSE(board.IsSolved());

    for (int k = 9; k >= 1; --k) {
        SCOPED_TRACE(::testing::Message() << "step " << k);
        // Each expected frame builds on the one just before it, so the picture is copied anew for
        // each step.
        CImage before;
        ASSERT_TRUE(before.Resize(picture.m_nWidth, picture.m_nHeight));
        before.Blit(picture, 0, 0, -1, -1, 0, 0);
        board.StepSlide();
        ASSERT_EQ(board.m_nSlideSteps, k);
        // Step 9 reads index 0 and step 1 reads index 8.
        const int along = c.along[9 - k];
        EXPECT_EQ(Pixels(picture),
                  ExpectedFrame(before, moving, c.vertical ? tilePlace.x : along,
                                c.vertical ? along : tilePlace.y, tilePlace, holePlace));
        EXPECT_FALSE(board.IsSolved());
    }

    board.StepSlide();
    EXPECT_EQ(board.m_nSlideSteps, 0);
    // The move was counted at the click and must not be counted again on arrival.
    EXPECT_EQ(board.m_nMoves, 1);
    const CTile& arrived = board.m_tiles[c.holeRow][c.holeCol];
    // The same address shows that the face changed cells by handing over its storage, while the
    // coordinates checked next belong to the cell.
    EXPECT_EQ(arrived.m_storage.m_pData, face);
    EXPECT_EQ(arrived.m_nX, holePlace.x);
    EXPECT_EQ(arrived.m_nY, holePlace.y);
    EXPECT_TRUE(board.m_tiles[c.tileRow][c.tileCol].m_nFlags & TILE_HOLE);
    EXPECT_TRUE(ShowsCellsAtRest(board, picture));

    const auto settled = Pixels(picture);
    board.StepSlide();  // no slide running: nothing happens
    EXPECT_EQ(Pixels(picture), settled);
    EXPECT_EQ(board.m_nSlideSteps, 0);
}

// "DownInTheMiddle" clicks (60, 45), which is cell (1,1), and runs from y 40 towards 80. It has
// cells on all sides, so stray drawing around the slide would show.
const SlideCase kSlides[] = {
    {"Left", "HTT/TTT/TTT", 75, 20, 1, 0, 0, 0, {25, 22, 19, 16, 13, 11, 8, 5, 2}, false},
    {"Right", "THT/TTT/TTT", 25, 20, 0, 0, 1, 0, {25, 28, 31, 33, 36, 39, 42, 44, 47}, false},
    {"Up", "HTT/TTT/TTT", 25, 60, 0, 1, 0, 0, {20, 17, 15, 13, 11, 8, 6, 4, 2}, true},
    {"DownInTheMiddle", "TTT/TTT/THT", 60, 45, 1, 1, 1, 2, {60, 62, 64, 67, 69, 71, 73, 76, 78},
     true},
};

INSTANTIATE_TEST_SUITE_P(Directions, SlideTest, ::testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlideTest, SlideEndsExactlyLikeAnInstantMove)
{
    CBoard slid, instant;
    CImage slidPicture, instantPicture;
    SetUpBoard(slid, slidPicture, "TTTT/TTTT/TTTT/TTTH");
    SetUpBoard(instant, instantPicture, "TTTT/TTTT/TTTT/TTTH");
    slid.Click(100, 120, true);
    // Had the click started no slide, this loop would be skipped and the comparison of homes would
    // fail.
    while (slid.m_nSlideSteps != 0)
        slid.StepSlide();
    instant.Click(100, 120, false);
    EXPECT_EQ(Homes(slid), Homes(instant));
    EXPECT_EQ(Pixels(slidPicture), Pixels(instantPicture));
    EXPECT_EQ(slid.m_nMoves, instant.m_nMoves);
}

}  // namespace
