#pragma once

#include "platform/gdi.h"
#include "platform/wnd.h"
#include "raster/color.h"
#include "raster/matrix.h"

// The row table of a surface: entry y points at picture row y inside the
// bitmap's own pixel memory.  It owns only the table, never the pixels.
class CDibPixels : public CMatrixView<CColor>
{
};

// A bitmap that is always a 32-bit top-down DIB section.
class CDibBitmap : public CBitmap
{
public:
    ~CDibBitmap() override;

    // FALSE for a negative size (nothing changes) or a failed allocation (no
    // bitmap).  The same size keeps the bitmap and its pixels; a zero side
    // leaves no bitmap and still succeeds.
    BOOL CreateBitmap(int width, int height);
    // (0, 0) without a bitmap.
    CSize GetSize() const;
};

// True when a width by height picture gets a row table: both sides
// positive and the pixel count within a signed 32-bit value.
bool HasRowTableSize(int width, int height);

// A picture: the DIB section, a memory DC holding it, and the row table
// through which the game writes pixels.  Members are destroyed bottom-up, so
// the DC is gone before the bitmap selected into it is deleted.
class CDibSurface
{
public:
    CDibBitmap m_bitmap;
    CDC m_dc;
    CDibPixels m_pixels;

    // pReferenceDC null: a screen-compatible memory DC.
    BOOL Create(CDC* pReferenceDC, int width, int height);
};

// A window that shows a surface: it takes over a dialog's static control
// (which stays transparent to the mouse) and copies the surface into its
// client area with one BitBlt, on WM_PAINT or at once through Redraw.
class CDibView : public CWnd
{
public:
    enum : int { OPTION_CROSS = 1 }; // paint the two diagonals while there is no surface

    explicit CDibView(int options = 0);
    ~CDibView() override;

    virtual BOOL ResizeSurface(int width, int height);
    virtual void Redraw();
    virtual void PaintSurface();
    BOOL BlitTo(CDC* pDC);

    int m_nSrcX = 0;
    int m_nSrcY = 0;
    int m_nDstX = 0;
    int m_nDstY = 0;
    int m_nBlitWidth = 0;
    int m_nBlitHeight = 0;
    int m_nOptions = 0;
    CDibSurface m_surface;

protected:
    void OnPaint() override;

private:
    void FitBlitToClient();
};
