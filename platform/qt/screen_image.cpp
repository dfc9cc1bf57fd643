#include <algorithm>

#include <QPainter>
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

CPixelTarget CScreenImage::DrawingTarget()
{
    EnsureScreen();
    // The caller may draw on it.
    m_bPlain = false;
    return ImageTarget(m_screen);
}

void CScreenImage::FitScreen()
{
    const QWidget* client = Client();
    if (m_screen.isNull() || !client || m_screen.size() == client->size())
        return;
    if (m_bPlain)
        m_screen = QImage();
    else
        EnsureScreen();
}

void CScreenImage::ShowBitmap(CGdiBitmap* pBitmap, const QRect& area, const QPoint& origin)
{
    if (area.isEmpty())
        return;
    // A picture only partly covered by the new one stays visible around it.
    if (m_pShown && !area.contains(m_shownRect))
        FlattenShown();
    m_pShown = pBitmap;
    m_shownRect = area;
    m_shownOrigin = origin;
    const QWidget* client = Client();
    // Nothing of the screen image shows around a picture that covers the
    // whole client area: it goes, and comes back face-coloured when drawn on.
    if (client && area.contains(QRect(QPoint(0, 0), client->size())))
        m_screen = QImage();
}

void CScreenImage::FlattenShown()
{
    if (!m_pShown)
        return;
    const CPixelTarget dst = DrawingTarget();
    const CPixelTarget src = BitmapTarget(*m_pShown);
    // The window may have shrunk since; a bitmap keeps its size for life.
    const QRect area = m_shownRect & dst.clip;
    CopyPixelsInto(dst, area, src, m_shownOrigin + (area.topLeft() - m_shownRect.topLeft()));
    m_pShown = nullptr;
}

void CScreenImage::DropShownWithin(const QRect& area)
{
    if (m_pShown && area.contains(m_shownRect))
        m_pShown = nullptr;
    else
        FlattenShown();
}

void CScreenImage::ForgetBitmap(const CGdiBitmap* pBitmap)
{
    if (m_pShown == pBitmap)
        FlattenShown();
}

void CScreenImage::ShowScreenImage(const QRegion& region)
{
    // A paint may show the screen image from inside another's handler.
    const bool wasPresenting = m_bPresentOnly;
    const QRect wasRect = m_presentRect;
    m_bPresentOnly = true;
    m_presentRect = region.boundingRect();
    static_cast<CWindowHandle*>(this)->client->repaint(region);
    m_bPresentOnly = wasPresenting;
    m_presentRect = wasRect;
}

QRect CScreenImage::PaintOn(QPainter& painter, const QRect& rect)
{
    const QRect shown = m_pShown ? m_shownRect & rect : QRect();
    if (shown != rect) {
        EnsureScreen();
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
