#pragma once

// Platform-private: the structures behind the drawing handles, and what
// the back end draws them with.  No file has this name: text_raster.cpp
// writes pixels and text, dc.cpp holds the DCs and the paints, gdi.cpp the
// bitmaps and icons, app.cpp the program's icon.

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "platform/gdi.h"
#include "platform/window_ref.h"

// A DIB section: the pixel memory is the bitmap's own, and what shows it on
// a window reads that memory in place (no copy).
struct CGdiBitmap
{
    std::uint32_t* pBits = nullptr;
    int nWidth = 0;
    int nHeight = 0;
    CDeviceContext* pSelectedInto = nullptr;

    ~CGdiBitmap();
};

struct CIconData
{
    QImage big;   // 32 x 32, ARGB32
    QImage small; // 16 x 16, ARGB32
    QPixmap bigPixmap;   // made on first use, then shared by every window
    QPixmap smallPixmap;
};

// The face colour of the classic desktop, under every window's pictures.
inline constexpr COLORREF kFaceColor = RGB(192, 192, 192);

// The icon the application names for its windows; null without one.
HICON LoadProgramIcon();

// The icon's picture as a pixmap, converted once: the windows that show it
// share that one rather than each holding a copy.
const QPixmap& IconPixmap(CIconData& icon, bool big);
// The icon as a window's or the application's: both sizes, for the window
// system to choose from.
QIcon WindowIcon(CIconData& icon);

// Where a DC's pixels go: rows of 32-bit words.  Pixels written to a window's
// screen image carry 0xFF in their top byte; pixels written to a DIB keep the
// pad byte 0, as the game's CColor expects.
struct CPixelTarget
{
    std::uint32_t* pBits = nullptr;
    int nWidth = 0;
    int nHeight = 0;
    int nStride = 0; // in pixels
    std::uint32_t nTopByte = 0;
    QRect clip;      // within the target

    std::uint32_t* Row(int y) const { return pBits + std::ptrdiff_t(y) * nStride; }
};

// The pixels of a DIB section (pad byte 0), and of a window's screen image
// (top byte 0xFF); each clipped to itself.
CPixelTarget BitmapTarget(const CGdiBitmap& bitmap);
CPixelTarget ImageTarget(QImage& image);

// The fonts: dialog text, and the bold system font DCs start with.  Both are
// drawn without anti-aliasing.
QFont DialogFont();
QFont SystemFont();

enum class CDCKind { Memory, Window, Paint };

struct CDeviceContext
{
    CDCKind kind = CDCKind::Memory;
    CWindowRef window;                // window and paint DCs; may outlive the window
    CGdiBitmap* pBitmap = nullptr;    // memory DCs
    CBitmap* pSelected = nullptr;
    int nBkMode = OPAQUE;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF penColor = RGB(0, 0, 0);
    CPoint pos;
    QFont font = SystemFont();
    QRect paintClip; // paint DCs: the invalid rectangle
    QRect dirty;     // window DCs: what ReleaseDC must show

    CPixelTarget Target();
    // A window's screen image as it is, with any shown bitmap still over it.
    CPixelTarget ScreenTarget();
    // ScreenTarget's clip, without making the screen image.
    QRect ScreenClip() const;
    void Touch(const QRect& r) { dirty |= r; }
};

// Delivers WM_PAINT to h for the invalid rectangle, which its CPaintDC
// hands out (dc.cpp).
void DeliverPaint(CWindowHandle* h, const QRect& invalid);

// The rectangle text takes when drawn into rect with these flags.
QRect LaidOutText(const QFont& font, const QRect& rect, int flags, const QString& text);
// A single line's advance and the font's height.
QSize TextExtent(const QFont& font, const QString& text);
// Draws text in one colour into a target: every pixel a glyph covers takes
// exactly the colour.  flags are Qt alignment flags; the rectangle is in
// target coordinates.  Returns the laid-out text's bounding rectangle.
QRect DrawTextInto(const CPixelTarget& target, const QFont& font, const QRect& rect, int flags,
                   const QString& text, COLORREF color);
void FillRectInto(const CPixelTarget& target, const QRect& rect, COLORREF color);
// Copies area (already clipped to both) from src, whose pixel at srcTopLeft
// lands on area's top-left, giving every pixel the target's top byte.
void CopyPixelsInto(const CPixelTarget& target, const QRect& area, const CPixelTarget& src, QPoint srcTopLeft);
void DrawIconInto(const CPixelTarget& target, int x, int y, const QImage& icon);

inline std::uint32_t PixelOf(COLORREF c, std::uint32_t topByte)
{
    return topByte | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
