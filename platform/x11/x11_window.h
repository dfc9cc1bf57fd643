#pragma once

// Platform-private: what the game's windows tell an X11 window manager
// beyond what Qt says for them.  On other platforms this does nothing.

class QWidget;

// Called once the top-level widget has its native window, before it is
// first shown; its place is followed from then on.
void PrepareX11Window(QWidget* frame);
