/*
 * Backs a small set of GDI calls with Qt and heap memory: fixed colours and metrics, icons
 * converted to pixmaps on first use, and 32-bit bitmaps. CreateDIBSection allocates a bitmap, a
 * CBitmap takes ownership through Attach, and deleting it there frees the pixels. Before that
 * memory goes, the bitmap's destructor has the live windows and the object it is selected into let
 * go of it.
 */
#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// --- colours and metrics ----------------------------------------------------

COLORREF GetSysColor(int nIndex)
{
    return nIndex == COLOR_BTNFACE ? kFaceColor : RGB(0, 0, 0);
}

int GetSystemMetrics(int nIndex)
{
    return nIndex == SM_CXICON || nIndex == SM_CYICON ? 32 : 0;
}

// --- icons -------------------------------------------------------------------

const QPixmap& IconPixmap(CIconData& icon, bool big)
{
    // The converted pixmap stays in the icon, so the returned reference lasts only as long as the
    // icon does.
    QPixmap& pixmap = big ? icon.bigPixmap : icon.smallPixmap;
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(big ? icon.big : icon.small);
    return pixmap;
}

QIcon WindowIcon(CIconData& icon)
{
    QIcon both;
    both.addPixmap(IconPixmap(icon, true));
    both.addPixmap(IconPixmap(icon, false));
    return both;
}

// --- DIB sections -------------------------------------------------------------

CGdiBitmap::~CGdiBitmap()
{
    // Windows showing the bitmap keep its last picture.
    for (CWindowHandle* h : LiveHandles())
        h->ForgetBitmap(h->ClientSize(), this);
    if (pSelectedInto)
        pSelectedInto->pBitmap = nullptr;
    std::free(pBits);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pInfo, UINT usage, void** ppBits, HANDLE, DWORD)
{
    if (ppBits)
        *ppBits = nullptr;
    if (!pInfo || usage != DIB_RGB_COLORS)
        return nullptr;
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    // A negative height means the top row comes first in memory; only that layout is accepted.
    if (h.biBitCount != 32 || h.biPlanes != 1 || h.biCompression != BI_RGB || h.biHeight >= 0 ||
        h.biWidth <= 0)
        return nullptr;
    const std::int64_t width = h.biWidth;
    // Widened before negating, because the negative of INT32_MIN does not fit in 32 bits; a
    // biHeight of -600 gives 600 rows.
    const std::int64_t height = -std::int64_t(h.biHeight);
    const std::int64_t bytes = width * height * 4;
    if (bytes > std::int64_t(INT32_MAX))
        return nullptr;
    // Pixels start as zero, and the destructor's std::free pairs with this calloc.
    void* bits = std::calloc(static_cast<std::size_t>(bytes), 1);
    if (!bits)
        return nullptr;
    auto* bitmap = new (std::nothrow) CGdiBitmap;
    if (!bitmap) {
        std::free(bits);
        return nullptr;
    }
    bitmap->pBits = static_cast<std::uint32_t*>(bits);
    bitmap->nWidth = static_cast<int>(width);
    bitmap->nHeight = static_cast<int>(height);
    if (ppBits)
        *ppBits = bits;
    return bitmap;
}

CBitmap::~CBitmap()
{
    DeleteObject();
}

BOOL CBitmap::Attach(HBITMAP hBitmap)
{
    // On FALSE the caller still owns hBitmap.
    if (m_hObject || !hBitmap)
        return FALSE;
    m_hObject = hBitmap;
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Pixel pointers handed out through ppBits or bmBits dangle from here on.
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

int CBitmap::GetObject(int nCount, void* pObject) const
{
    if (!m_hObject || !pObject || nCount < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP* bm = static_cast<BITMAP*>(pObject);
    *bm = BITMAP();
    bm->bmWidth = m_hObject->nWidth;
    bm->bmHeight = m_hObject->nHeight;
    // Four-byte pixels need no row padding: a width of 10 gives 40 bytes.
    bm->bmWidthBytes = m_hObject->nWidth * 4;
    bm->bmPlanes = 1;
    bm->bmBitsPixel = 32;
    bm->bmBits = m_hObject->pBits;
    return sizeof(BITMAP);
}
