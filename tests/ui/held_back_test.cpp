#include <gtest/gtest.h>

#include "game_windows.h"
#include "ui/held_back.h"
#include "ui/layout.h"

namespace {

struct CShiftCase
{
    const char* name;
    CRect target;
    CRect actual;
    CPoint earlier;
    CPoint shift;
};

const CShiftCase kShiftCases[] = {
    {"in_place", CRect(36, -5, 284, 5), CRect(36, -5, 284, 5), CPoint(), CPoint()},
    // xfwm4 keeps 29 pixels of a window below the top edge.
    {"held_below_the_top", CRect(36, -5, 284, 5), CRect(36, 19, 284, 29), CPoint(), CPoint(0, 24)},
    {"held_right_of_the_left_edge", CRect(-198, 49, -182, 295), CRect(13, 49, 29, 295), CPoint(0, 24),
     CPoint(211, 0)},
    {"held_on_both_axes", CRect(-20, -20, -4, 0), CRect(13, 9, 29, 29), CPoint(), CPoint(33, 29)},
    {"held_left_of_the_right_edge", CRect(1020, 50, 1036, 60), CRect(995, 50, 1011, 60), CPoint(), CPoint(-25, 0)},
    // Back against an earlier move of the same settling: the cluster does
    // not fit, and stays rather than swinging.
    {"against_an_earlier_move", CRect(0, 0, 16, 10), CRect(-3, 5, 13, 15), CPoint(8, 0), CPoint(0, 5)},
    // Another size: a tiling window manager's minimum, not a held place.
    {"resized", CRect(36, -5, 284, 5), CRect(36, 19, 284, 69), CPoint(), CPoint()},
};

class HeldBackShiftTest : public ::testing::TestWithParam<CShiftCase>
{
};

TEST_P(HeldBackShiftTest, MovesTheClusterByWhatTheWindowWasHeldBack)
{
    const CShiftCase& c = GetParam();
    EXPECT_EQ(HeldBackShift(c.target, c.actual, c.earlier), c.shift);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldBackShiftTest, ::testing::ValuesIn(kShiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

LPARAM At(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

std::vector<CRect> Offset(std::vector<CRect> rects, int dx, int dy)
{
    for (CRect& r : rects)
        r.OffsetRect(dx, dy);
    return rects;
}

// The cluster laid out around a board at (300, 200), then a press and a
// release on a strip: the end of a drag, after which the window manager
// answers.  Its answers are moves of single windows, as here.
struct CReleasedCluster : CGameWindows
{
    std::vector<CRect> laidOut;

    CReleasedCluster()
    {
        main.MoveWindow(300, 200, 300, 200, TRUE);
        LayoutWindows(main, panel, strips, 200, 160);
        laidOut = Rects();
        strips[3].SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
        strips[3].SendMessage(WM_LBUTTONUP, 0, At(5, 3));
    }

    // The window manager puts window i elsewhere by (dx, dy), size kept.
    void Hold(int i, int dx, int dy, int dw = 0)
    {
        CRect r;
        Window(i)->GetWindowRect(&r);
        Window(i)->MoveWindow(r.left + dx, r.top + dy, r.Width() + dw, r.Height(), TRUE);
    }
};

TEST(HeldBackClusterTest, AWindowHeldBackAfterTheReleaseTakesTheClusterAlong)
{
    CReleasedCluster cluster;
    cluster.Hold(2, 0, 24); // the top bar, kept on the screen
    EXPECT_EQ(cluster.Rects(), Offset(cluster.laidOut, 0, 24));
    cluster.Hold(6, 1, 0); // then the outer left strip, by a pixel
    EXPECT_EQ(cluster.Rects(), Offset(cluster.laidOut, 1, 24));
    cluster.Hold(1, 0, 5); // and the panel
    EXPECT_EQ(cluster.Rects(), Offset(cluster.laidOut, 1, 29));
}

TEST(HeldBackClusterTest, MovesThatAreNotHeldPlacesLeaveTheClusterAlone)
{
    const struct
    {
        const char* name;
        void (*before)(CReleasedCluster&);
        int nWindow, dx, dy, dw;
    } cases[] = {
        {"a new press", [](CReleasedCluster& c) { c.strips[3].SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3)); },
         2, 0, 24, 0},
        {"a new layout", [](CReleasedCluster& c) { LayoutWindows(c.main, c.panel, c.strips, 200, 160); }, 2, 0,
         24, 0},
        {"another size", [](CReleasedCluster&) {}, 2, 0, 24, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CReleasedCluster cluster;
        c.before(cluster);
        cluster.Hold(c.nWindow, c.dx, c.dy, c.dw);
        std::vector<CRect> expected = cluster.laidOut;
        expected[c.nWindow] = cluster.Rects()[c.nWindow];
        EXPECT_EQ(cluster.Rects(), expected);
    }
}

TEST(HeldBackClusterTest, AWindowManagerThatNeverLetsGoGetsAFewMovesOnly)
{
    CReleasedCluster cluster;
    for (int i = 0; i < 20; ++i)
        cluster.Hold(2, 0, 10);
    CRect board;
    cluster.main.GetWindowRect(&board);
    EXPECT_LE(board.top - cluster.laidOut[0].top, 60);
}

TEST(HeldBackClusterTest, TheClusterDoesNotSwingBetweenTwoHeldPlaces)
{
    CReleasedCluster swinging;
    swinging.Hold(2, 0, 10);
    swinging.Hold(3, 0, -10);
    EXPECT_EQ(swinging.Rects()[0], Offset(swinging.laidOut, 0, 10)[0]);
}

} // namespace
