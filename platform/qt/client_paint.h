#pragma once

// Platform-private: how a client area is painted (client_paint.cpp): when
// the window system asks, when the layer shows what the area holds without
// asking the game to paint, and, on X11, once more a moment after the last
// paint (client_paint.cpp says why).

class QRect;
class QRegion;
class QWidget;
struct CWindowHandle;

// Why a client area is shown now.
enum class CShowMode {
    Paint,       // the window system asks: the game paints first (WM_PAINT)
    ScreenImage, // the game drew already (ReleaseDC): shown as it is
    Again,       // the showing once more a moment later
};

// Shows what the client area of h holds in region now, as mode says.
void ShowClientArea(CWindowHandle* h, const QRegion& region, CShowMode mode);
// The client widget's paint event: paints rect of h's client area, as the
// ShowClientArea under way asked, or as the window system does.
void PaintClientArea(CWindowHandle* h, QWidget* client, const QRect& rect);
