#pragma once

// Platform-private: what the game's windows tell an X11 window manager
// beyond what Qt says for them, and what the X server knows of them.  On
// other platforms these do nothing and know nothing.

class QPoint;
class QWidget;

// Called once the top-level widget has its native window, before it is
// first shown.
void PrepareX11Window(QWidget* frame);

// Where the X server has the top-level widget's top-left corner, in Qt's
// logical pixels.  A window manager that clamps or refuses a move need not
// say so, which leaves Qt believing the position it asked for; this asks the
// server.  False where there is no X server to ask.
bool X11WindowOrigin(const QWidget* frame, QPoint* pOrigin);
