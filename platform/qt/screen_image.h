#pragma once

// Platform-private: what a window's client area shows, kept as two image
// caches: the screen image, and a DIB section shown straight from its own
// memory over it.  Lives in screen_image.cpp, which alone sees the caches.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/qt_gdi.h"

class QPainter;

class CScreenImage
{
public:
    // Each call is given the client area's size (an invalid size while the
    // window has no client area): the image is the client area's, and
    // knows nothing else of the window it is part of.

    // The screen image to draw on, at the client area's size: made in the
    // face colour if there is none, with any shown bitmap still over it.
    CPixelTarget DrawingTarget(QSize client);
    // The screen image holds nothing but the face colour again (an erase
    // that covered it all).
    void MarkPlain() { m_bPlain = true; }
    // Keeps an existing screen image at the client area's size; a plain one
    // goes, since it comes back the same when needed.
    void FitScreen(QSize client);
    // The last picture a BitBlt put on the window from a DIB section is shown
    // straight from the section's own memory, not copied: area (client
    // coordinates) shows the bitmap from origin on.
    void ShowBitmap(QSize client, CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin);
    // Copies the shown bitmap into the screen image and forgets it: before
    // anything else draws on or reads the window.
    void FlattenShown(QSize client);
    // Forgets the shown bitmap without a copy when area covers all of it.
    void DropShownWithin(QSize client, const QRect& area);
    // A bitmap is going: a window showing it keeps its last picture.
    void ForgetBitmap(QSize client, const CGdiBitmap* pBitmap);
    bool HasScreenImage() const { return !m_screen.isNull(); }

    // Draws what rect shows, 1:1 in logical pixels; returns the part of it
    // drawn from a bitmap's own memory.
    QRect PaintOn(QSize client, QPainter& painter, const QRect& rect);

private:
    // The screen image is made when something is drawn on the window or
    // shows from it, at the client area's size and in the face colour.
    void EnsureScreen(QSize client);

    QImage m_screen;               // what the client area shows, under the shown bitmap
    bool m_bPlain = false;         // m_screen holds nothing but the face colour
    CGdiBitmap* m_pShown = nullptr;
    QRect m_shownRect;
    QPoint m_shownOrigin;
};
