/*
 * Converts between the X server's native pixels and logical ones, where a screen's top left is the
 * fixed point and distances from it are scaled by the screen's factor. Game coordinates use the
 * scale of the screen under the cluster's root window; toolkit coordinates use that of the screen
 * a window or point is on. Native pixels are the common ground, so going from game to toolkit
 * takes two steps, as NativeGeometry followed by ToolkitGeometry does. Nothing is cached: the
 * screens are read from Qt at each call.
 */
#include "platform/cluster_scale.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// Only the distance from origin is scaled: with origin x 1920 and factor 2, x 2020 becomes 1920 +
// 200 = 2120.
QPoint Scale(const QPoint& p, double factor, const QPoint& origin)
{
    return QPoint(Round((p.x() - origin.x()) * factor), Round((p.y() - origin.y()) * factor)) + origin;
}

QSize Scale(const QSize& s, double factor)
{
    return QSize(Round(s.width() * factor), Round(s.height() * factor));
}

CScreenScale ScaleOf(const QScreen* screen)
{
    // Without a screen the defaults of CScreenScale stand.
    CScreenScale s;
    if (screen) {
        s.origin = screen->geometry().topLeft();
        s.factor = screen->devicePixelRatio();
        s.logicalSize = screen->geometry().size();
    }
    return s;
}

const QScreen* ScreenOf(const QWindow* window, const QWidget* frame)
{
    // A widget has no QWindow until its native window is made; until then the widget's own screen
    // counts.
    return window ? window->screen() : frame->screen();
}

} // namespace

QRect CScreenScale::NativeArea() const
{
    return QRect(origin, Scale(logicalSize, factor));
}

// Position and size are rounded separately, so a round trip need not give the same rectangle: at
// factor 2 and origin 0, native x 1 and width 1 become logical 1 and 1, which go back as 2 and 2.
QRect NativeToLogical(const QRect& native, const QPoint& screenOrigin, double factor)
{
    return QRect(Scale(native.topLeft(), 1 / factor, screenOrigin), Scale(native.size(), 1 / factor));
}

QRect LogicalToNative(const QRect& logical, const QPoint& screenOrigin, double factor)
{
    return QRect(Scale(logical.topLeft(), factor, screenOrigin), Scale(logical.size(), factor));
}

QRect LogicalToNative(const QRect& logical, const CScreenScale& screen)
{
    return LogicalToNative(logical, screen.origin, screen.factor);
}

QPoint NativeToLogical(const QPointF& native, const CScreenScale& screen)
{
    return ((native - screen.origin) / screen.factor + screen.origin).toPoint();
}

QPointF LogicalToNative(const QPointF& logical, const CScreenScale& screen)
{
    return (logical - screen.origin) * screen.factor + screen.origin;
}

// The result points into screens, so it is valid only while that vector lives unchanged. Null when
// the point is on no screen.
const CScreenScale* ScreenHolding(const std::vector<CScreenScale>& screens, const QPoint& native)
{
    for (const CScreenScale& screen : screens)
        if (screen.NativeArea().contains(native))
            return &screen;
    return nullptr;
}

// Moves the pointer by as much as the window's logical corner moves when the screen changes from
// before to after, with native centre and logical size kept. Say rootAsked is 800 x 600 at (1000,
// 200), both origins are 0 and the factor goes from 2 to 1: game is 400 x 300 at (500, 100), the
// centre is (1400, 500), the new corner is (1200, 350), and the pointer shifts by (700, 250).
QPoint PointerKeepingCentre(const QRect& rootAsked, const CScreenScale& before, const CScreenScale& after,
                            const QPoint& pointerBefore)
{
    const QRect game = NativeToLogical(rootAsked, before.origin, before.factor);
    const QPointF centre(rootAsked.x() + rootAsked.width() / 2.0, rootAsked.y() + rootAsked.height() / 2.0);
    const QPointF corner = (centre - after.origin) / after.factor + after.origin -
                           QPointF(game.width() / 2.0, game.height() / 2.0);
    return pointerBefore + corner.toPoint() - game.topLeft();
}

QRect CScreenScale::LogicalArea() const
{
    return QRect(origin, logicalSize);
}

// Gives the index of the screen a window at area counts as being on. The current screen keeps it
// while it holds the centre; next comes the first screen that does.
size_t ScreenTakenFor(const std::vector<CScreenScale>& screens, size_t current, const QRect& area, bool bNative)
{
    const auto areaOf = [bNative](const CScreenScale& s) { return bNative ? s.NativeArea() : s.LogicalArea(); };
    const QPoint centre = area.center();
    if (current >= screens.size() || areaOf(screens[current]).contains(centre))
        return current;
    // With the centre on no screen, the last one that area touches wins, and current stays if
    // there is none.
    size_t fallback = current;
    for (size_t i = 0; i < screens.size(); ++i) {
        if (areaOf(screens[i]).contains(centre))
            return i;
        if (areaOf(screens[i]).intersects(area))
            fallback = i;
    }
    return fallback;
}

// screens must not be empty, as the last resort below reads candidates.front(); ToolkitGeometry
// returns before the call in that case.
QRect ToolkitGeometryOn(const std::vector<CScreenScale>& screens, size_t current, const QRect& native)
{
    std::vector<size_t> candidates;
    if (const CScreenScale* holding = ScreenHolding(screens, native.center()))
        candidates.push_back(static_cast<size_t>(holding - screens.data()));
    // The screen holding the centre goes first because, among inexact results, the first one found
    // is kept.
    for (size_t i = 0; i < screens.size(); ++i)
        if (candidates.empty() || candidates.front() != i)
            candidates.push_back(i);
    // Half a logical pixel may go either way; the toolkit must take the
    // window to be on the screen its pixels were worked out for, both when
    // it is given them and when it has made server pixels of them.  Better
    // still if those are the very pixels asked for: the toolkit asks the
    // server for them itself, and a window manager may report them.
    bool bFound = false;
    QRect found;
    for (const size_t c : candidates) {
        const CScreenScale& screen = screens[c];
        const QRectF exact(QPointF(native.topLeft() - screen.origin) / screen.factor + QPointF(screen.origin),
                           QSizeF(native.size()) / screen.factor);
        const QSize size = NativeToLogical(native, screen.origin, screen.factor).size();
        // Up to four corners are tried per screen: at factor 2 and origin 0, native x 101 is 50.5,
        // so 50 and 51 are tried. They make 100 and 102, neither exact.
        for (const double dx : {std::floor(exact.x()), std::ceil(exact.x())}) {
            for (const double dy : {std::floor(exact.y()), std::ceil(exact.y())}) {
                const QRect logical(QPoint(static_cast<int>(dx), static_cast<int>(dy)), size);
                const QRect made = LogicalToNative(logical, screen);
                if (ScreenTakenFor(screens, current, logical, false) != c || ScreenTakenFor(screens, c, made, true) != c)
                    continue;
                if (made == native)
                    return logical;
                if (!bFound)
                    found = logical;
                bFound = true;
            }
        }
    }
    if (bFound)
        return found;
    // No corner keeps the window on the screen it was worked out for, so plain rounding on the
    // preferred screen has to do.
    const CScreenScale& first = screens[candidates.front()];
    return NativeToLogical(native, first.origin, first.factor);
}

std::vector<CScreenScale> ToolkitScreens()
{
    std::vector<CScreenScale> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(ScaleOf(screen));
    return screens;
}

CScreenScale ToolkitScale(const QWidget* frame)
{
    return ScaleOf(ScreenOf(frame->windowHandle(), frame));
}

CScreenScale ClusterScale(const QWidget* frame)
{
    const QWindow* root = frame->windowHandle();
    // Climbing to the topmost transient parent gives every window of one chain the same scale,
    // even when they stand on different screens.
    while (root && root->transientParent())
        root = root->transientParent();
    return ScaleOf(ScreenOf(root, frame));
}

QRect NativeGeometry(const QWidget* frame, const QRect& game)
{
    const CScreenScale cluster = ClusterScale(frame);
    return LogicalToNative(game, cluster.origin, cluster.factor);
}

QRect ToolkitGeometry(const QWidget* frame, const QRect& native)
{
    const std::vector<CScreenScale> screens = ToolkitScreens();
    const CScreenScale own = ToolkitScale(frame);
    // A CScreenScale does not name its screen, so the frame's own is found by its origin. If none
    // matches, its scale is used alone.
    size_t current = 0;
    while (current < screens.size() && screens[current].origin != own.origin)
        ++current;
    if (current == screens.size())
        return NativeToLogical(native, own.origin, own.factor);
    return ToolkitGeometryOn(screens, current, native);
}

QPointF NativeFromToolkit(const QWidget* frame, const QPointF& logical)
{
    // The toolkit maps a global position by the screen it lies on.
    for (const CScreenScale& screen : ToolkitScreens()) {
        // A screen's scale is right only if the point it gives lies on that same screen, so each
        // is tried in turn.
        const QPointF native = LogicalToNative(logical, screen);
        if (screen.NativeArea().contains(native.toPoint()))
            return native;
    }
    return LogicalToNative(logical, ToolkitScale(frame));
}

QPoint GameFromNative(const QWidget* frame, const QPointF& native)
{
    return NativeToLogical(native, ClusterScale(frame));
}

// The cluster's scale leads to native pixels, then the screen found there leads back: from a
// cluster at origin 0 and factor 1, game x 2020 is native 2020, and on a screen at origin 1920
// with factor 2 that is 1920 + 50 = 1970.
QPoint ToolkitFromGame(const QWidget* frame, const QPoint& game)
{
    const CScreenScale cluster = ClusterScale(frame);
    const QPointF native = LogicalToNative(QPointF(game), cluster);
    const std::vector<CScreenScale> screens = ToolkitScreens();
    const CScreenScale* screen = ScreenHolding(screens, native.toPoint());
    return NativeToLogical(native, screen ? *screen : cluster);
}
