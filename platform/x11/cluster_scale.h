#pragma once

// Platform-private: the game's screen coordinates on monitors of different
// scales.  The toolkit maps each window by the screen it stands on, so two
// windows side by side on either side of a monitor edge would stand apart in
// its logical pixels.  The game's windows form one cluster: a window and the
// windows it owns are all mapped by the screen of the window at the root of
// the owners (the board), so they keep their places around it at one scale
// wherever they stand, and the pointer is mapped the same way for them.

#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

// One screen as the toolkit scales it: its logical rectangle starts where its
// native one does and is factor times smaller.
struct CScreenScale
{
    QPoint origin;
    double factor = 1;
    QSize logicalSize;

    QRect NativeArea() const;
    QRect LogicalArea() const;
};

QRect NativeToLogical(const QRect& native, const QPoint& screenOrigin, double factor);
QRect LogicalToNative(const QRect& logical, const QPoint& screenOrigin, double factor);
QRect LogicalToNative(const QRect& logical, const CScreenScale& screen);
QPoint NativeToLogical(const QPointF& native, const CScreenScale& screen);
QPointF LogicalToNative(const QPointF& logical, const CScreenScale& screen);

// The screen whose native area holds the point, or null.
const CScreenScale* ScreenHolding(const std::vector<CScreenScale>& screens, const QPoint& native);

// The toolkit's own rule for which screen a window is on, given an area in
// logical or in server pixels: the current one (an index into screens) while
// it holds the area's centre, else the first that does, else the last the
// area meets, else the current.  It differs from ScreenHolding by a pixel at
// a monitor's edge, where half a logical pixel rounds one way or the other.
size_t ScreenTakenFor(const std::vector<CScreenScale>& screens, size_t current, const QRect& area, bool bNative);

// The logical geometry that puts a window on the server pixels given, on the
// screen that holds their centre if the toolkit's rule agrees (else on
// another): the logical pixels of the screen the toolkit will then take the
// window to be on, both as given and as it makes server pixels of them;
// those that make exactly the pixels given where there are such.
// current: the window's screen now.  screens must not be empty.
QRect ToolkitGeometryOn(const std::vector<CScreenScale>& screens, size_t current, const QRect& native);

// Where a drag's pointer must seem to be, in the new screen's pixels, when
// the root window of the cluster goes over to a screen of another scale in
// the middle of the drag: the drag puts the root window where the pointer
// says, and this puts it back at the centre it was asked to stand at, now at
// the new scale.  rootAsked is the root's last requested place (server
// pixels); pointerBefore is what the drag was given in the old screen's.
QPoint PointerKeepingCentre(const QRect& rootAsked, const CScreenScale& before, const CScreenScale& after,
                            const QPoint& pointerBefore);

// The live screens; empty off X11.
std::vector<CScreenScale> ToolkitScreens();

// The scale the toolkit maps a top-level widget by: its own screen's.
CScreenScale ToolkitScale(const QWidget* frame);
// The scale the game's coordinates of a top-level widget are in: the screen
// of the root of its owners.
CScreenScale ClusterScale(const QWidget* frame);

// The logical geometry to give the toolkit for a top-level widget that is to
// stand on these server pixels: the pixels of the screen they stand on
// (whose scale the window is then drawn at).
QRect ToolkitGeometry(const QWidget* frame, const QRect& native);
// The server pixels the game's rectangle stands for.
QRect NativeGeometry(const QWidget* frame, const QRect& game);
// A global position the toolkit gives with an event, in server pixels: the
// toolkit maps it by the screen it lies on, or else by the window's; and a
// point in server pixels in the game's pixels for the window (its cluster's
// scale).
QPointF NativeFromToolkit(const QWidget* frame, const QPointF& logical);
QPoint GameFromNative(const QWidget* frame, const QPointF& native);
// A point in the game's pixels for the window, in the toolkit's global
// logical pixels (those of the screen it is on), as menus are placed.
QPoint ToolkitFromGame(const QWidget* frame, const QPoint& game);
