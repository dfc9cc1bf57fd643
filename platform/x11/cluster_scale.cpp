#include "platform/cluster_scale.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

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
    return window ? window->screen() : frame->screen();
}

} // namespace

QRect CScreenScale::NativeArea() const
{
    return QRect(origin, Scale(logicalSize, factor));
}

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

const CScreenScale* ScreenHolding(const std::vector<CScreenScale>& screens, const QPoint& native)
{
    for (const CScreenScale& screen : screens)
        if (screen.NativeArea().contains(native))
            return &screen;
    return nullptr;
}

QPoint PointerKeepingCentre(const QRect& rootAsked, const CScreenScale& before, const CScreenScale& after,
                            const QPoint& pointerBefore)
{
    const QRect game = NativeToLogical(rootAsked, before.origin, before.factor);
    const QPointF centre(rootAsked.x() + rootAsked.width() / 2.0, rootAsked.y() + rootAsked.height() / 2.0);
    const QPointF corner = (centre - after.origin) / after.factor + after.origin -
                           QPointF(game.width() / 2.0, game.height() / 2.0);
    return pointerBefore + corner.toPoint() - game.topLeft();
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
    while (root && root->transientParent())
        root = root->transientParent();
    return ScaleOf(ScreenOf(root, frame));
}

QRect NativeGeometry(const QWidget* frame, const QRect& game)
{
    const CScreenScale cluster = ClusterScale(frame);
    return LogicalToNative(game, cluster.origin, cluster.factor);
}

QRect ToolkitGeometry(const QWidget* frame, const QRect& game)
{
    const QRect native = NativeGeometry(frame, game);
    const std::vector<CScreenScale> screens = ToolkitScreens();
    // The toolkit's own rule for which screen a window is on.
    const CScreenScale* screen = ScreenHolding(screens, native.center());
    const CScreenScale own = ToolkitScale(frame);
    if (!screen)
        screen = &own;
    return NativeToLogical(native, screen->origin, screen->factor);
}

QPointF NativeFromToolkit(const QWidget* frame, const QPointF& logical)
{
    // The toolkit maps a global position by the screen it lies on.
    for (const CScreenScale& screen : ToolkitScreens()) {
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

QPoint ToolkitFromGame(const QWidget* frame, const QPoint& game)
{
    const CScreenScale cluster = ClusterScale(frame);
    const QPointF native = LogicalToNative(QPointF(game), cluster);
    const std::vector<CScreenScale> screens = ToolkitScreens();
    const CScreenScale* screen = ScreenHolding(screens, native.toPoint());
    return NativeToLogical(native, screen ? *screen : cluster);
}
