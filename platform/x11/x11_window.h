#pragma once

// Platform-private: what the game's windows tell an X11 window manager
// beyond what Qt says for them.  On other platforms this does nothing.

class QWidget;

// Called once the top-level widget has its native window, before it is
// first shown; its place is followed from then on.
void PrepareX11Window(QWidget* frame);

// Hands the window to the window manager's interactive move from where the
// pointer stands now (_NET_WM_MOVERESIZE).  False where that cannot be
// asked: not on X11, or no window manager that says it supports it.
bool StartX11WindowMove(QWidget* window);
