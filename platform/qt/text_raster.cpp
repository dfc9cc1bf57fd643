#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QPainter>

#include "platform/draw_reach.h"
#include "platform/layer_context.h"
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
    static const QFont font = AliasedFont("DejaVu Sans", 11, false);
    return font;
}

// The bold system font, 16 pixels from ascent to descent.
QFont SystemFont()
{
    static const QFont font = AliasedFont("DejaVu Sans", 13, true);
    return font;
}

CPixelTarget BitmapTarget(const CGdiBitmap& bitmap)
{
    CPixelTarget t;
    t.pBits = bitmap.pBits;
    t.nWidth = bitmap.nWidth;
    t.nHeight = bitmap.nHeight;
    t.nStride = bitmap.nWidth;
    t.clip = QRect(0, 0, t.nWidth, t.nHeight);
    return t;
}

CPixelTarget ImageTarget(QImage& image)
{
    CPixelTarget t;
    t.pBits = reinterpret_cast<std::uint32_t*>(image.bits());
    t.nWidth = image.width();
    t.nHeight = image.height();
    t.nStride = static_cast<int>(image.bytesPerLine() / 4);
    t.nTopByte = 0xFF000000u;
    t.clip = QRect(0, 0, t.nWidth, t.nHeight);
    return t;
}

void FillRectInto(const CPixelTarget& target, const QRect& rect, COLORREF color)
{
    if (!target.pBits)
        return;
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
            for (int x = 0; x < width; ++x)
                out[x] = (in[x] & 0x00FFFFFFu) | top;
        }
    }
}

namespace {

// At most N entries; once full, each new one takes the oldest one's place.
// Room for all N is kept from the start, so an entry stays where it is until
// it is replaced.
template <typename T, std::size_t N>
class CRingCache
{
public:
    template <typename Match>
    const T* Find(Match match) const
    {
        for (const T& entry : m_entries)
            if (match(entry))
                return &entry;
        return nullptr;
    }

    const T& Add(T entry)
    {
        if (m_entries.size() < N) {
            m_entries.reserve(N);
            m_entries.push_back(std::move(entry));
            return m_entries.back();
        }
        T& slot = m_entries[m_next];
        m_next = (m_next + 1) % N;
        slot = std::move(entry);
        return slot;
    }

private:
    std::vector<T> m_entries;
    std::size_t m_next = 0;
};

// A text laid out and rasterised for a rectangle of one size.  Where the
// rectangle stands changes nothing but a move by whole pixels, so the game's
// numbers and marquee words are rasterised once and then only written.
struct CTextMask
{
    QFont font;
    QString text;
    QSize size;
    int flags = 0;
    QRect laidOut; // relative to the rectangle's top-left corner
    QRect ink;     // the glyphs' pixels, relative likewise
    QImage mask;   // covers ink, one byte a pixel: 0x80 and more where a glyph is
};

// The smallest rectangle holding every pixel of 0x80 and more.
QRect InkBounds(const QImage& alpha)
{
    int left = alpha.width();
    int right = -1;
    int top = alpha.height();
    int bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] < 0x80)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The glyphs are rasterised without anti-aliasing and later written in the
// one colour, so no pixel ever takes an in-between value.  Only the alpha of
// the inked part is kept: a small fraction of the picture's memory, and no
// paint engine stays with it.
void RasteriseGlyphs(CTextMask& m, const QRect& rect)
{
    // Glyphs overhang their laid-out box by a pixel or two at most, so a
    // short text in a huge rectangle needs no huge picture.
    const int pad = QFontMetrics(m.font).height();
    const QRect area = m.laidOut.united(rect) & m.laidOut.adjusted(-pad, -pad, pad, pad);
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(m.font);
        painter.setPen(Qt::white);
        painter.translate(-area.topLeft());
        painter.drawText(rect, m.flags, m.text);
    }
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    const QRect ink = InkBounds(alpha);
    if (ink.isEmpty())
        return;
    m.mask = alpha.copy(ink);
    m.ink = ink.translated(area.topLeft());
}

struct CTextExtent
{
    QFont font;
    QString text;
    QSize extent;
};

struct CTextCaches
{
    CRingCache<CTextMask, 128> masks;
    CRingCache<CTextExtent, 64> extents;
};

CTextCaches& Caches()
{
    return Layer().Part<CTextCaches>(CLayerPart::TextCaches);
}

const CTextMask& TextMask(const QFont& font, const QSize& size, int flags, const QString& text)
{
    CRingCache<CTextMask, 128>& cache = Caches().masks;
    if (const CTextMask* found = cache.Find([&](const CTextMask& m) {
            return m.size == size && m.flags == flags && m.text == text && m.font == font;
        }))
        return *found;

    CTextMask m;
    m.font = font;
    m.text = text;
    m.size = size;
    m.flags = flags;
    const QRect rect(QPoint(0, 0), size);
    m.laidOut = QFontMetrics(font).boundingRect(rect, flags, text);
    if (!text.isEmpty() && !m.laidOut.united(rect).isEmpty())
        RasteriseGlyphs(m, rect);
    return cache.Add(std::move(m));
}

} // namespace

// Measuring shapes the text anew each time (tens of thousands of
// instructions for the marquee's "Order"), so each text is measured once.
QSize TextExtent(const QFont& font, const QString& text)
{
    CRingCache<CTextExtent, 64>& cache = Caches().extents;
    if (const CTextExtent* found =
            cache.Find([&](const CTextExtent& e) { return e.text == text && e.font == font; }))
        return found->extent;
    const QFontMetrics metrics(font);
    return cache.Add({font, text, QSize(metrics.horizontalAdvance(text), metrics.height())}).extent;
}

QRect LaidOutText(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    return TextMask(font, rect.size(), flags, text).laidOut.translated(rect.topLeft());
}

QRect DrawTextInto(const CPixelTarget& target, const QFont& font, const QRect& rect, int flags,
                   const QString& text, COLORREF color)
{
    // The mask lives in the cache; the size is named so that no compiler
    // takes the reference for one into a temporary.
    const QSize size = rect.size();
    const CTextMask& m = TextMask(font, size, flags, text);
    const QRect laidOut = m.laidOut.translated(rect.topLeft());
    if (!target.pBits || m.mask.isNull())
        return laidOut;
    const QRect placed = m.ink.translated(rect.topLeft());
    const QRect area = placed & target.clip;
    if (area.isEmpty())
        return laidOut;
    const std::uint32_t pixel = PixelOf(color, target.nTopByte);
    const int dx = area.left() - placed.left();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* in = m.mask.constScanLine(y - placed.top()) + dx;
        std::uint32_t* out = target.Row(y) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (in[x] >= 0x80)
                out[x] = pixel;
    }
    return laidOut;
}

void DrawIconInto(const CPixelTarget& target, int x, int y, const QImage& icon)
{
    if (!target.pBits || icon.isNull())
        return;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    const QRect area = ReachedRect(x, y, argb.width(), argb.height()) & target.clip;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(row - y));
        std::uint32_t* out = target.Row(row);
        for (int col = area.left(); col <= area.right(); ++col) {
            const std::uint32_t p = in[col - x];
            if ((p >> 24) >= 0x80)
                out[col] = (p & 0x00FFFFFFu) | target.nTopByte;
        }
    }
}
