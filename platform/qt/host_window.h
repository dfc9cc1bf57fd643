#pragma once

// Platform-private: the one native window that holds the game.  Every
// captionless top-level window (board, panel, strips) is an area of one
// frameless host window, which is exactly their bounding box and shaped to
// them, so the desktop shows between them and takes the clicks there.
// Windows with a caption (boxes) stay windows of their own.
//
// The game still sees its windows in screen coordinates.  On X11 (and on
// the offscreen platform of the tests) those are the screen's own: the host
// asks for its place and follows where the server says it stands.  Where the
// compositor places windows (Wayland) no program learns where it stands; the
// game's coordinates there are the ones it gave, and a drag is the
// compositor's move.

#include "platform/types.h"

class QMouseEvent;
class QPainter;
class QPoint;
class QPointF;
class QRect;
class QWidget;
struct CWindowHandle;

// Where a top-level window of this style is made: inside the host (made
// when there is none) for a captionless one, null for one of its own.
QWidget* HostFor(DWORD style);
// At creation: h's frame, made inside the host at its place in the game's
// screen coordinates, is one of the host's areas from now on.
void AddHostedArea(CWindowHandle* h);
// An area's rectangle in the game's screen coordinates; false for other
// windows.
bool HostedPlace(const CWindowHandle* h, QRect* pPlace);
// Moves an area; its new size holds at once, the host follows (the native
// window's place, size and shape) once the handler at hand returns or
// before anything is painted or waited for.  False for other windows.
bool PlaceHostedWindow(CWindowHandle* h, const QRect& place);
// A hosted window was shown or hidden.
void HostedVisibilityChanged(CWindowHandle* h);
// The host brings itself up to date by an event of its own: once the
// handler at hand returns, or in a loop the handler runs (a box, a menu).
// Brings the native window up to the areas now, before what a handler shows
// (client_paint.h).
void UpdateHostWindow();
// The same, where the game's windows stand where it put them (it waits,
// pause.cpp): a window grown past its monitor's edge since moves in to
// stand whole.
void SettleHostWindow();

// Where a mouse event that one of the game's widgets received points,
// during a drag on X11 (a window of the host has the capture): the
// pointer's place on the screen in the game's coordinates, which stays right
// while the host is on its way to a place the drag's last moves asked for
// (true, in *pGame).  Otherwise false: the pixel under the pointer, in the
// widget that received the event, is what counts, wherever the host stands.
bool DragPointOfEvent(const QWidget* receiver, const QMouseEvent* e, QPoint* pGame);
// A point in the game's screen coordinates as the toolkit's global point
// for a widget of the game (where menus open).
QPoint ToolkitPointOfGame(const QWidget* widget, const QPoint& game);
// After a left press on an area was handled: where the compositor moves
// windows, a window that took the capture is starting its drag, which
// becomes the compositor's move of the host.
void StartCompositorMoveOnCapture(CWindowHandle* h);

// After a bitmap's own memory was drawn on a window: in the host, whose
// pictures have an alpha channel, the pad bytes must not make it see-through.
void MakeShownPixelsOpaque(QPainter& painter, const QRect& area);

// The host, for tests; null until the first area is adopted.
QWidget* HostWidget();
