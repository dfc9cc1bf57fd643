#pragma once

// Platform-private: on an X11 screen, what a client area showed is shown
// once more a moment after the last paint (show_again.cpp says why).

class QRect;
struct CWindowHandle;

// The client area has just shown its screen image in rect.
void ShowAgainLater(CWindowHandle* h, const QRect& rect);
