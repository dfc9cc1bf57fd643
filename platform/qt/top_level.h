#pragma once

// Platform-private: how top-level windows take their size and first come on
// the screen.

#include <QRect>

class QWidget;
struct CWindowHandle;

// Places a top-level window's frame.  The game's windows have no sizing
// border, so each tells the window manager that its size is fixed (minimum =
// maximum = the size the program gives it): a tiling window manager then
// floats it at its place instead of tiling it.
void SetFrameGeometry(CWindowHandle* h, const QRect& rect);

// A window manager may move a window onto a screen of another scale; the
// toolkit then scales its fixed size anew, from logical pixels, and the
// window manager makes the window that size.  The window keeps the size in
// server pixels it was last asked for.  Call once the native window exists.
void KeepSizeAcrossScreens(QWidget* frame);

// The main window and the windows it owns come on the screen together, once
// the program has placed the main window: a dialog-based program sizes its
// windows in its first moments, and a window manager (and the player) would
// otherwise see them first where the templates put them (on X11; elsewhere
// windows show when they are told to).  Until then a shown window is visible
// to the program but not yet mapped.  True when the show was held back.
bool HoldFirstShow(CWindowHandle* h);

// The program moved or sized h; if h is the main window for the first time,
// the windows held back are shown once the current message is handled.
void NoteWindowPlaced(CWindowHandle* h);

// A window destroyed before it was shown is not shown.
void ForgetHeldShow(CWindowHandle* h);

// Shows a top-level window now, with what the window manager must know
// before it maps it.
void ShowTopLevel(CWindowHandle* h);
