#pragma once

// Platform-private: what the game's window tells an X11 window manager and
// server beyond what Qt says for it.  On other platforms this does nothing.

class QPoint;
class QWidget;

// Called once the top-level widget has its native window, before it is
// first shown.
void PrepareX11Window(QWidget* frame);

// Asks the server to move the top-level widget to a place (the toolkit's
// logical pixels) that the toolkit believes it stands at already: a late
// report of an earlier move can make it believe so, and it would ask
// nothing.
void ResendX11Position(QWidget* window, const QPoint& logical);
