#pragma once

// Platform-private: what a window's client area shows, kept as two image
// caches: the screen image, and a DIB section shown straight from its own
// memory over it.  Lives in screen_image.cpp, which alone sees the caches.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "platform/qt_gdi.h"

class QPainter;
class QRegion;
class QWidget;

class CScreenImage
{
public:
    // The screen image to draw on, at the client area's size: made in the
    // face colour if there is none, with any shown bitmap still over it.
    CPixelTarget DrawingTarget();
    // The screen image holds nothing but the face colour again (an erase
    // that covered it all).
    void MarkPlain() { m_bPlain = true; }
    // Keeps an existing screen image at the client area's size; a plain one
    // goes, since it comes back the same when needed.
    void FitScreen();
    // The last picture a BitBlt put on the window from a DIB section is shown
    // straight from the section's own memory, not copied: area (client
    // coordinates) shows the bitmap from origin on.
    void ShowBitmap(CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin);
    // Copies the shown bitmap into the screen image and forgets it: before
    // anything else draws on or reads the window.
    void FlattenShown();
    // Forgets the shown bitmap without a copy when area covers all of it.
    void DropShownWithin(const QRect& area);
    // A bitmap is going: a window showing it keeps its last picture.
    void ForgetBitmap(const CGdiBitmap* pBitmap);
    bool HasScreenImage() const { return !m_screen.isNull(); }

    // Paints what the client area shows in region now, with no WM_PAINT.
    void ShowScreenImage(const QRegion& region);
    // True while such a paint of all of rect is under way.
    bool ShowsScreenImageOnly(const QRect& rect) const { return m_bPresentOnly && m_presentRect.contains(rect); }
    // Draws what rect shows, 1:1 in logical pixels; returns the part of it
    // drawn from a bitmap's own memory.
    QRect PaintOn(QPainter& painter, const QRect& rect);

private:
    // The screen image is made when something is drawn on the window or
    // shows from it, at the client area's size and in the face colour.
    void EnsureScreen();
    const QWidget* Client() const;

    QImage m_screen;               // what the client area shows, under the shown bitmap
    bool m_bPlain = false;         // m_screen holds nothing but the face colour
    CGdiBitmap* m_pShown = nullptr;
    QRect m_shownRect;
    QPoint m_shownOrigin;
    bool m_bPresentOnly = false;   // the paint under way only shows the screen image
    QRect m_presentRect;           // ... of this part of it
};
