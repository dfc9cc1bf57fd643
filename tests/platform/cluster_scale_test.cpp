#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cluster_scale.h"

// The arithmetic behind one scale for the whole cluster: which monitor a
// point stands on, and where a drag's pointer must seem to be when the board
// goes over to a monitor of another scale.

namespace {

// Two monitors side by side, the second at 2x, as the toolkit scales them:
// each logical rectangle starts where the native one does.
CScreenScale Screen(QPoint origin, double factor, QSize logicalSize)
{
    CScreenScale s;
    s.origin = origin;
    s.factor = factor;
    s.logicalSize = logicalSize;
    return s;
}

const CScreenScale kOne = Screen(QPoint(0, 0), 1, QSize(1024, 768));
const CScreenScale kTwo = Screen(QPoint(1024, 0), 2, QSize(512, 384));

} // namespace

TEST(ClusterScaleTest, APointStandsOnTheMonitorWhoseServerPixelsHoldIt)
{
    const std::vector<CScreenScale> screens = {kOne, kTwo};
    const struct
    {
        QPoint native;
        const CScreenScale* on;
    } cases[] = {
        {QPoint(1023, 767), &screens[0]},
        {QPoint(1024, 0), &screens[1]},
        // Below the second monitor's logical rectangle, within its pixels.
        {QPoint(1500, 700), &screens[1]},
        {QPoint(2048, 0), nullptr},
        {QPoint(-1, 10), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenHolding(screens, c.native), c.on) << c.native.x() << "," << c.native.y();
}

TEST(ClusterScaleTest, PointsScaleAroundTheirScreensOrigin)
{
    EXPECT_EQ(NativeToLogical(QPointF(1156, 165), kTwo), QPoint(1090, 83));
    EXPECT_EQ(LogicalToNative(QPointF(1090, 82.5), kTwo), QPointF(1156, 165));
    EXPECT_EQ(NativeToLogical(QPointF(1156, 165), kOne), QPoint(1156, 165));
}

// The drag put the board where the pointer says, by the old scale; handed the
// pointer again, it puts the board at its centre, at the new scale.
TEST(ClusterScaleTest, ADragGoingOverToTheOtherMonitorKeepsTheBoardsCentre)
{
    const struct
    {
        const char* what;
        QRect asked; // the board's last request, server pixels
        const CScreenScale* before;
        const CScreenScale* after;
        QPoint pointer; // what the drag was given, old scale
    } cases[] = {
        {"1x to 2x", QRect(940, 65, 200, 160), &kOne, &kTwo, QPoint(1156, 165)},
        {"2x to 1x", QRect(824, -16, 400, 320), &kTwo, &kOne, QPoint(1124, 82)},
        {"2x to 1x, odd place", QRect(825, 17, 400, 320), &kTwo, &kOne, QPoint(1100, 90)},
    };
    for (const auto& c : cases) {
        const QRect game = NativeToLogical(c.asked, c.before->origin, c.before->factor);
        const QPoint again = PointerKeepingCentre(c.asked, *c.before, *c.after, c.pointer);
        // The drag keeps the board where the pointer is less the grab.
        const QRect placed(game.topLeft() + (again - c.pointer), game.size());
        const QRect native = LogicalToNative(placed, *c.after);
        EXPECT_EQ(native.size(), game.size() * c.after->factor) << c.what;
        // Within one server pixel: a 2x window stands on a 2-pixel grid.
        const QPointF oldCentre = QRectF(c.asked).center();
        const QPointF newCentre = QRectF(native).center();
        EXPECT_LE(std::abs(newCentre.x() - oldCentre.x()), 1.0) << c.what;
        EXPECT_LE(std::abs(newCentre.y() - oldCentre.y()), 1.0) << c.what;
    }
}

// The toolkit decides a window's screen by the centre of what it is given,
// in its logical pixels and again in server pixels; at a monitor's edge half
// a logical pixel decides, and the window must stay on the screen its logical
// pixels were worked out for, within a server pixel of where it was asked.
TEST(ClusterScaleTest, TheToolkitIsGivenAWindowOnTheScreenItsPixelsAreFor)
{
    const std::vector<CScreenScale> screens = {kOne, kTwo};
    const struct
    {
        const char* what;
        QRect native;
        size_t current;
        size_t on;
    } cases[] = {
        {"on the first", QRect(100, 100, 16, 246), 0, 0},
        {"on the second", QRect(1200, 100, 32, 428), 1, 1},
        {"across the edge, centre on the first", QRect(1000, 250, 16, 246), 1, 0},
        {"centre on the edge's first pixel of the second", QRect(1017, 250, 16, 246), 1, 1},
        {"the same, coming from the first", QRect(1017, 250, 16, 246), 0, 1},
        {"an odd place on the second", QRect(1301, 77, 16, 246), 1, 1},
    };
    for (const auto& c : cases) {
        const QRect logical = ToolkitGeometryOn(screens, c.current, c.native);
        EXPECT_EQ(ScreenTakenFor(screens, c.current, logical, false), c.on) << c.what;
        const QRect made = LogicalToNative(logical, screens[c.on]);
        EXPECT_EQ(ScreenTakenFor(screens, c.on, made, true), c.on) << c.what;
        EXPECT_LE(std::abs(made.x() - c.native.x()), 1) << c.what;
        EXPECT_LE(std::abs(made.y() - c.native.y()), 1) << c.what;
        EXPECT_EQ(made.size(), c.native.size()) << c.what;
    }
}
