/*
 * Paints fills, pixel copies, text and icons straight into the 32-bit rows of a CPixelTarget, with
 * no QPainter on the target itself. Fills, text and icons are cut to target.clip here, while
 * CopyPixelsInto leaves that to its caller. Text and icons pass an alpha threshold that either
 * writes a pixel or leaves it, so nothing is blended with what lies beneath. A target without
 * pBits is not drawn on, though DrawTextInto still measures for it.
 */
#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt_gdi.h"

namespace {

QFont AliasedFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

// DejaVu Sans at 11 pixels has the 6 x 13 character cell the dialog
// templates were measured in.
QFont DialogFont()
{
    // Built on the first call rather than at load time, because a QFont needs the application
    // object to exist.
    static const QFont font = AliasedFont("DejaVu Sans", 11, false);
    return font;
}

// The bold system font, 16 pixels from ascent to descent.
QFont SystemFont()
{
    static const QFont font = AliasedFont("DejaVu Sans", 13, true);
    return font;
}

void FillRectInto(const CPixelTarget& target, const QRect& rect, COLORREF color)
{
    if (!target.pBits)
        return;
    // A rectangle that misses the clip gives QRect(), whose bottom() is -1, so the loop below does
    // not run.
    const QRect area = rect & target.clip;
    const std::uint32_t pixel = PixelOf(color, target.nTopByte);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(target.Row(y) + area.left(), area.width(), pixel);
}

void CopyPixelsInto(const CPixelTarget& target, const QRect& area, const CPixelTarget& src, QPoint srcTopLeft)
{
    if (!target.pBits || !src.pBits || area.isEmpty())
        return;
    // Width and top byte are locals, so the row loops vectorise.
    const int width = area.width();
    const std::uint32_t top = target.nTopByte;
    for (int y = 0; y < area.height(); ++y) {
        const std::uint32_t* in = src.Row(srcTopLeft.y() + y) + srcTopLeft.x();
        std::uint32_t* out = target.Row(area.top() + y) + area.left();
        if (src.nTopByte == top) {
            std::copy_n(in, width, out);
        } else {
            // nTopByte is ORed in unshifted, so it holds its value in bits 24 to 31: 0xFF123456
            // copied to a target whose nTopByte is 0 becomes 0x00123456.
            for (int x = 0; x < width; ++x)
                out[x] = (in[x] & 0x00FFFFFFu) | top;
        }
    }
}

// Returns the laid-out rectangle unclipped on every path, so a target without pBits serves to
// measure text.
QRect DrawTextInto(const CPixelTarget& target, const QFont& font, const QRect& rect, int flags,
                   const QString& text, COLORREF color)
{
    const QRect laidOut = QFontMetrics(font).boundingRect(rect, flags, text);
    if (!target.pBits || text.isEmpty())
        return laidOut;
    // The glyphs are rasterised as a mask without anti-aliasing and then
    // written in the one colour, so no pixel ever takes an in-between value.
    const QRect area = laidOut.united(rect) & target.clip;
    if (area.isEmpty())
        return laidOut;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // The mask's (0, 0) stands for area's top left. Drawing with the same rect and flags as
        // the measurement keeps the layout the same however much is clipped.
        painter.translate(-area.topLeft());
        painter.drawText(rect, flags, text);
    }
    const std::uint32_t pixel = PixelOf(color, target.nTopByte);
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
        std::uint32_t* out = target.Row(area.top() + y) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if ((in[x] >> 24) >= 0x80)
                out[x] = pixel;
    }
    return laidOut;
}

void DrawIconInto(const CPixelTarget& target, int x, int y, const QImage& icon)
{
    if (!target.pBits || icon.isNull())
        return;
    // Not premultiplied, so a half-transparent pixel that passes the threshold is written in its
    // full colour, not a darkened one.
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    const QRect area = QRect(x, y, argb.width(), argb.height()) & target.clip;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(row - y));
        std::uint32_t* out = target.Row(row);
        for (int col = area.left(); col <= area.right(); ++col) {
            // Clipping keeps this index in range: with x = -3 and a clip starting at 0, column 0
            // reads icon pixel 3.
            const std::uint32_t p = in[col - x];
            if ((p >> 24) >= 0x80)
                out[col] = (p & 0x00FFFFFFu) | target.nTopByte;
        }
    }
}
