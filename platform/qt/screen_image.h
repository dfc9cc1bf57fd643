#pragma once

// Platform-private: what a window's client area shows, kept as two image
// caches: the screen image, and a DIB section shown straight from its own
// memory over it.  Lives in screen_image.cpp.

#include <QImage>
#include <QPoint>
#include <QRect>

struct CGdiBitmap;
class QRegion;
class QWidget;

struct CScreenImage
{
    QImage screen;                        // what the client area shows, under the shown bitmap
    bool bScreenPlain = false;            // screen holds nothing but the face colour
    // The last picture a BitBlt put on the window from a DIB section is shown
    // straight from the section's own memory, not copied: shownRect (client
    // coordinates) shows the bitmap from shownOrigin on.  Anything else that
    // draws on or reads the window first copies it into screen.
    CGdiBitmap* pShownBitmap = nullptr;
    QRect shownRect;
    QPoint shownOrigin;
    bool bPresentOnly = false;            // the paint under way only shows the screen image
    QRect presentRect;                    // ... of this part of it

    // The screen image is made when something is drawn on the window or
    // shows from it, at the client area's size and in the face colour.
    void EnsureScreen();
    // Keeps an existing screen image at the client area's size; a plain one
    // goes, since it comes back the same when needed.
    void FitScreen();
    void ShowBitmap(CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin);
    // Copies the shown bitmap into screen and forgets it.
    void FlattenShown();
    // Forgets the shown bitmap without a copy when area covers all of it.
    void DropShownWithin(const QRect& area);
    // Paints what the client area shows in region now, with no WM_PAINT.
    void ShowScreenImage(const QRegion& region);

private:
    const QWidget* Client() const;
};
