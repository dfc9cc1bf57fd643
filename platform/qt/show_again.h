#pragma once

// Platform-private: showing a client area's screen image at once, without
// a WM_PAINT; and on an X11 screen, what a client area showed shown once
// more a moment after the last paint (show_again.cpp says why).

class QRect;
class QRegion;
struct CWindowHandle;

// Paints the client area's screen image in region now.
void ShowScreenImage(CWindowHandle* h, const QRegion& region);

// The client area has just shown its screen image in rect.
void ShowAgainLater(CWindowHandle* h, const QRect& rect);
