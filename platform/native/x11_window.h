#pragma once

// Platform-private: what the game's window tells an X11 window manager and
// server beyond what Qt says for it.  On other platforms this does nothing.

#include <functional>

class QPoint;
class QPointF;
class QRect;
class QScreen;
class QWidget;

// The toolkit's logical pixels of a screen start where its server pixels do
// and are its scale times larger.  ToServer: a point in the logical pixels
// of a screen (which it may lie beyond) as the server's; FromServer: a
// server's point in the logical pixels of a screen.
QPointF ToServer(const QPointF& logical, const QScreen* screen);
QPointF FromServer(const QPointF& server, const QScreen* screen);

// Called once the top-level widget has its native window, before it is
// first shown.
void PrepareX11Window(QWidget* frame);

// Asks the server to move the top-level widget to a place (the toolkit's
// logical pixels) that the toolkit believes it stands at already: a late
// report of an earlier move can make it believe so, and it would ask
// nothing.
void ResendX11Position(QWidget* window, const QPoint& logical);

// The server's reports of the top-level widget's place (server pixels,
// root coordinates, with its size) go to 'report' first; one it answers
// true for is the program's alone and the toolkit never hears of it (at
// every report the toolkit asks the server where the window and its frame
// are: four round trips for each step of a drag).  Reports that tell no
// place (those of a window inside a window manager's frame, relative to
// it) go to the toolkit only.  False off X11.
bool FilterX11PlaceReports(QWidget* window, std::function<bool(const QRect& server)> report);
