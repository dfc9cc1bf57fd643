/*
 * Keeps one picture reachable in two ways: GDI draws into it through a memory DC, and other code
 * writes its pixels through a table of row pointers into the same DIB section. ResizeSurface
 * renews bitmap, DC and table together, then works out how much of the picture fits the client
 * area; Redraw and WM_PAINT both copy that part through BlitTo. Row pointers taken before a change
 * of size are stale after it, because the old bitmap is deleted.
 */
#include "ui/dib_view.h"

#include <algorithm>
#include <cstdint>

// --- bitmap -------------------------------------------------------------------

CDibBitmap::~CDibBitmap()
{
    DeleteObject();
}

BOOL CDibBitmap::CreateBitmap(int width, int height)
{
    if (width < 0 || height < 0)
        return FALSE;
    // With no bitmap the size reads as (0, 0), so a 0 x 0 request also ends here.
    if (GetSize() == CSize(width, height))
        return TRUE;
    DeleteObject();
    if (width == 0 || height == 0)
        return TRUE;
    BITMAPINFO info;
    BITMAPINFOHEADER& h = info.bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = -height; // top-down: the first row in memory is the top row
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (!hBitmap)
        return FALSE;
    Attach(hBitmap);
    return TRUE;
}

CSize CDibBitmap::GetSize() const
{
    BITMAP bm;
    if (!GetObject(sizeof(BITMAP), &bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// --- surface ------------------------------------------------------------------

bool HasRowTableSize(int width, int height)
{
    // The product in 64 bits: in 32 a size such as 65537 x 65537 wraps
    // round to a small count.
    return width > 0 && height > 0 && std::int64_t(width) * height <= INT32_MAX;
}

BOOL CDibSurface::Create(CDC* pReferenceDC, int width, int height)
{
    // The DC goes before the old bitmap is released, so the bitmap is never
    // deleted while selected.
    m_dc.DeleteDC();
    const BOOL bCreated = m_bitmap.CreateBitmap(width, height);
    m_dc.CreateCompatibleDC(pReferenceDC);
    if (m_bitmap.GetSafeHandle())
        m_dc.SelectObject(&m_bitmap);

    void* pBits = nullptr;
    BITMAP bm;
    // A DIB section reports the address of its pixels here; without a bitmap the pointer stays
    // null and the table is emptied below.
    if (m_bitmap.GetObject(sizeof(BITMAP), &bm))
        pBits = bm.bmBits;

    m_pixels.m_nCurX = 0;
    m_pixels.m_nCurY = 0;
    if (HasRowTableSize(width, height) && pBits) {
        m_pixels.m_nWidth = width;
        m_pixels.m_nHeight = height;
        try {
            m_pixels.m_rows.Resize(height);
        } catch (...) {
            // The table and its size are cleared together before the exception goes on, so the
            // size never promises rows that are not there.
            m_pixels.m_rows.Release();
            m_pixels.m_nWidth = 0;
            m_pixels.m_nHeight = 0;
            throw;
        }
        if (m_pixels.m_rows.m_nCount == height) {
            CColor* pFirst = static_cast<CColor*>(pBits);
            // Rows of 32-bit pixels have no padding, so row y starts y * width pixels in: at width
            // 84, row 2 starts at pixel 168.
            for (int y = 0; y < height; ++y)
                m_pixels.m_rows[y] = pFirst + static_cast<std::ptrdiff_t>(y) * width;
        } else {
            m_pixels.m_rows.Release();
            m_pixels.m_nWidth = 0;
            m_pixels.m_nHeight = 0;
        }
    } else {
        m_pixels.m_rows.Release();
        m_pixels.m_nWidth = 0;
        m_pixels.m_nHeight = 0;
    }
    return bCreated;
}

// --- view -----------------------------------------------------------------------

CDibView::CDibView(int options) : m_nOptions(options)
{
}

CDibView::~CDibView() = default;

// Takes the smaller side each way: a 300-pixel client and a 200-pixel picture give 200, and no
// bitmap gives 0.
void CDibView::FitBlitToClient()
{
    CRect client;
    GetClientRect(&client);
    client.NormalizeRect();
    const CSize size = m_surface.m_bitmap.GetSize();
    m_nBlitWidth = std::min(client.Width(), size.cx);
    m_nBlitHeight = std::min(client.Height(), size.cy);
}

BOOL CDibView::ResizeSurface(int width, int height)
{
    m_nSrcX = 0;
    m_nSrcY = 0;
    m_nDstX = 0;
    m_nDstY = 0;
    // The client area may have changed while the picture's size did not, and the early return
    // below skips the later call.
    FitBlitToClient();
    if (m_surface.m_bitmap.GetSize() == CSize(width, height)) {
        BITMAP bm;
        // Equal sizes do not prove there is a bitmap: 0 x 0 matches when there is none, and the
        // answer is then FALSE.
        return m_surface.m_bitmap.GetObject(sizeof(BITMAP), &bm) && bm.bmBits ? TRUE : FALSE;
    }
    CDC* pDC = GetDC();
    const BOOL bCreated = m_surface.Create(pDC, width, height);
    ReleaseDC(pDC);
    FitBlitToClient();
    // Text drawn on the picture leaves the pixels between the strokes alone.
    m_surface.m_dc.SetBkMode(TRANSPARENT);
    return bCreated;
}

void CDibView::Redraw()
{
    CDC* pDC = GetDC();
    if (!pDC)
        return;
    BlitTo(pDC);
    ReleaseDC(pDC);
}

void CDibView::PaintSurface()
{
    // Made even when nothing gets drawn: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (m_surface.m_dc.GetSafeHdc()) {
        BlitTo(&dc);
    } else if (m_nOptions & OPTION_CROSS) {
        CRect client;
        GetClientRect(&client);
        dc.MoveTo(client.left, client.top);
        dc.LineTo(client.right - 1, client.bottom - 1);
        dc.MoveTo(client.right - 1, client.top);
        dc.LineTo(client.left, client.bottom - 1);
    }
}

BOOL CDibView::BlitTo(CDC* pDC)
{
    return pDC->BitBlt(m_nDstX, m_nDstY, m_nBlitWidth, m_nBlitHeight, &m_surface.m_dc, m_nSrcX, m_nSrcY,
                       SRCCOPY);
}

void CDibView::OnPaint()
{
    PaintSurface();
}
