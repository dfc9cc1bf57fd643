#include <algorithm>

#include <QPainter>

#include "platform/qt_gdi.h"
#include "platform/screen_image.h"

void CScreenImage::EnsureScreen(QSize size)
{
    if (!size.isValid())
        return;
    if (m_screen.size() == size)
        return;
    if (m_screen.isNull())
        m_bPlain = true;
    QImage fresh(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    fresh.fill(QColor(GetRValue(kFaceColor), GetGValue(kFaceColor), GetBValue(kFaceColor)));
    if (!m_screen.isNull()) {
        const int w = std::min(m_screen.width(), fresh.width());
        const int h = std::min(m_screen.height(), fresh.height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(m_screen.constScanLine(y)), w,
                        reinterpret_cast<std::uint32_t*>(fresh.scanLine(y)));
    }
    m_screen = std::move(fresh);
}

CPixelTarget CScreenImage::DrawingTarget(QSize client)
{
    EnsureScreen(client);
    // The caller may draw on it.
    m_bPlain = false;
    return ImageTarget(m_screen);
}

void CScreenImage::FitScreen(QSize client)
{
    if (m_screen.isNull() || !client.isValid() || m_screen.size() == client)
        return;
    if (m_bPlain)
        m_screen = QImage();
    else
        EnsureScreen(client);
}

void CScreenImage::ShowBitmap(QSize client, CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin)
{
    if (area.isEmpty())
        return;
    // A picture only partly covered by the new one stays visible around it.
    if (m_pShown && !area.contains(m_shownRect))
        FlattenShown(client);
    m_pShown = pBitmap;
    m_shownRect = area;
    m_shownOrigin = origin;
    // Nothing of the screen image shows around a picture that covers the
    // whole client area: it goes, and comes back face-coloured when drawn on.
    if (client.isValid() && area.contains(QRect(QPoint(0, 0), client)))
        m_screen = QImage();
}

void CScreenImage::FlattenShown(QSize client)
{
    if (!m_pShown)
        return;
    const CPixelTarget dst = DrawingTarget(client);
    const CPixelTarget src = BitmapTarget(*m_pShown);
    // The window may have shrunk since; a bitmap keeps its size for life.
    const QRect area = m_shownRect & dst.clip;
    CopyPixelsInto(dst, area, src, m_shownOrigin + (area.topLeft() - m_shownRect.topLeft()));
    m_pShown = nullptr;
}

void CScreenImage::DropShownWithin(QSize client, const QRect& area)
{
    if (m_pShown && area.contains(m_shownRect))
        m_pShown = nullptr;
    else
        FlattenShown(client);
}

void CScreenImage::ForgetBitmap(QSize client, const CGdiBitmap* pBitmap)
{
    if (m_pShown == pBitmap)
        FlattenShown(client);
}

QRect CScreenImage::PaintOn(QSize client, QPainter& painter, const QRect& rect)
{
    const QRect shown = m_pShown ? m_shownRect & rect : QRect();
    if (shown != rect) {
        EnsureScreen(client);
        painter.drawImage(rect, m_screen, rect);
    }
    if (shown.isEmpty())
        return shown;
    // The DIB section's memory as it is: a 32-bit word per pixel whose pad
    // byte the RGB32 format ignores.
    const CGdiBitmap& bitmap = *m_pShown;
    const QImage pixels(reinterpret_cast<const uchar*>(bitmap.pBits), bitmap.nWidth, bitmap.nHeight,
                        qsizetype(bitmap.nWidth) * 4, QImage::Format_RGB32);
    painter.drawImage(shown, pixels, shown.translated(m_shownOrigin - m_shownRect.topLeft()));
    return shown;
}
