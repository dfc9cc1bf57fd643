#pragma once

// Platform-private: what an X11 window manager must know of a top-level
// window before it maps it.  Does nothing on other platforms.

class QWidget;

// Called right before each showing of the window: a window manager drops
// _NET_WM_STATE when a window is withdrawn, and Qt adds its own states to
// what it finds there at the showing.
void PrepareX11Show(QWidget* frame, bool bSkipTaskbar);
