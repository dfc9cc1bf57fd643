#pragma once

// Platform-private: where windows stand (wnd_place.cpp, with CWnd's
// geometry).

#include <QPoint>

struct CWindowHandle;

// Where a window's client area starts, in the game's screen coordinates.
QPoint ClientOrigin(CWindowHandle* h);
