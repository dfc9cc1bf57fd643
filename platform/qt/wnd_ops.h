#pragma once

// Platform-private: where windows stand (wnd_ops.cpp).

#include <QPoint>

class CWnd;
struct CWindowHandle;

// Where a window's client area starts, in the game's screen coordinates.
QPoint ClientOrigin(CWindowHandle* h);
// The window whose client area has the keyboard focus, or null.
CWnd* FocusWindow();
