#pragma once

// Platform-private: on an X11 screen, what a client area showed is shown
// once more a moment after the last paint (show_again.cpp says why).

class QRect;
class QRegion;
struct CWindowHandle;

// The client area has just shown its screen image in rect: on X11, show
// calls show with what it showed a moment after the last such paint.  The
// showing once more is no such paint.
using CShowAgainFn = void (*)(CWindowHandle* h, const QRegion& region);
void ShowAgainLater(CWindowHandle* h, const QRect& rect, CShowAgainFn show);
