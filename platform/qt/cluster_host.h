#pragma once

// Platform-private: the one-window form of the game.  Where the window system
// does not let a program place its windows (Wayland, some X11 window
// managers) the captionless top-level windows become areas of one frameless
// host window, which the compositor moves as a whole.  The game still sees
// its windows in screen coordinates: a virtual screen whose origin is where
// the host believes it stands (the real position on X11; on Wayland, where
// no program learns it, the position the host last asked for).

class QPainter;
class QPoint;
class QRect;
class QRegion;
class QWidget;
struct CWindowHandle;

// Whether new captionless top-level windows become areas of the host.
bool ClusterFormActive();
// Tests switch the form on and off; the program chooses it once at start-up.
void SetClusterFormActive(bool bActive);

// At creation: makes h's frame an area of the host when the one-window form
// is on and h belongs in it.  True when it did.
bool AdoptIntoCluster(CWindowHandle* h);
// The area's top-left corner in the virtual screen; false for other windows.
bool ClusterAreaOrigin(CWindowHandle* h, QPoint* pOrigin);
// Moves an area to a rectangle of the virtual screen; false for other windows.
bool MoveClusterArea(CWindowHandle* h, int x, int y, int nWidth, int nHeight);
// After a left press on an area was handled: a window that took the capture
// is starting its drag, which becomes the compositor's move of the host.
void StartClusterMoveOnCapture(CWindowHandle* h, const QPoint& globalPress);

// After a bitmap's own memory was drawn on a window: in the host, whose
// pictures have an alpha channel, the pad bytes must not make it see-through.
void MakeShownPixelsOpaque(QPainter& painter, const QRect& area);

// The host, for tests; null until the first area is adopted.
QWidget* ClusterHostWidget();
