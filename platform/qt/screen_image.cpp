#include <algorithm>

#include <QWidget>

#include "platform/qt_gdi.h"
#include "platform/qt_window.h"

// The image stands for the client area of the window it is part of.
const QWidget* CScreenImage::Client() const
{
    return static_cast<const CWindowHandle*>(this)->client.data();
}

void CScreenImage::EnsureScreen()
{
    const QWidget* client = Client();
    if (!client)
        return;
    const QSize size = client->size();
    if (screen.size() == size)
        return;
    if (screen.isNull())
        bScreenPlain = true;
    QImage fresh(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.fill(QColor(GetRValue(kFaceColor), GetGValue(kFaceColor), GetBValue(kFaceColor)));
    if (!screen.isNull()) {
        const int w = std::min(screen.width(), fresh.width());
        const int h = std::min(screen.height(), fresh.height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(screen.constScanLine(y)), w,
                        reinterpret_cast<std::uint32_t*>(fresh.scanLine(y)));
    }
    screen = std::move(fresh);
}

void CScreenImage::FitScreen()
{
    const QWidget* client = Client();
    if (screen.isNull() || !client || screen.size() == client->size())
        return;
    if (bScreenPlain)
        screen = QImage();
    else
        EnsureScreen();
}

void CScreenImage::ShowBitmap(CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin)
{
    if (area.isEmpty())
        return;
    // A picture only partly covered by the new one stays visible around it.
    if (pShownBitmap && !area.contains(shownRect))
        FlattenShown();
    pShownBitmap = pBitmap;
    shownRect = area;
    shownOrigin = origin;
    const QWidget* client = Client();
    // Nothing of the screen image shows around a picture that covers the
    // whole client area: it goes, and comes back face-coloured when drawn on.
    if (client && area.contains(QRect(QPoint(0, 0), client->size())))
        screen = QImage();
}

void CScreenImage::FlattenShown()
{
    if (!pShownBitmap)
        return;
    EnsureScreen();
    bScreenPlain = false;
    const CPixelTarget dst = ImageTarget(screen);
    const CPixelTarget src = BitmapTarget(*pShownBitmap);
    // The window may have shrunk since; a bitmap keeps its size for life.
    const QRect area = shownRect & dst.clip;
    CopyPixelsInto(dst, area, src, shownOrigin + (area.topLeft() - shownRect.topLeft()));
    pShownBitmap = nullptr;
}

void CScreenImage::DropShownWithin(const QRect& area)
{
    if (pShownBitmap && area.contains(shownRect))
        pShownBitmap = nullptr;
    else
        FlattenShown();
}

void CScreenImage::ShowScreenImage(const QRegion& region)
{
    bPresentOnly = true;
    presentRect = region.boundingRect();
    static_cast<CWindowHandle*>(this)->client->repaint(region);
    bPresentOnly = false;
}
