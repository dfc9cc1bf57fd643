#pragma once

// Platform-private: where windows stand (wnd_ops.cpp).

#include <QPoint>
#include <QRect>

struct CWindowHandle;

// Where a top-level window stands and where a window's client area starts,
// in the game's screen coordinates.
QRect FramePlace(CWindowHandle* h);
QPoint ClientOrigin(CWindowHandle* h);
