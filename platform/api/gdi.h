#pragma once

#include "platform/text.h"
#include "platform/types.h"

class CWnd;

// Drawing: device contexts, 32-bit DIB sections, text, lines and icons.
// Pixels are 32-bit words blue, green, red, pad, rows top-down without gaps;
// the memory behind a DIB section is the bitmap's own and is shown without
// conversion.

enum : DWORD { BI_RGB = 0 };
enum : UINT { DIB_RGB_COLORS = 0 };
enum : DWORD { SRCCOPY = 0x00CC0020 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// Without DT_SINGLELINE a text keeps its line breaks and is not wrapped.
enum : UINT {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_VCENTER = 0x0004,
    DT_SINGLELINE = 0x0020,
};

enum : int { COLOR_BTNFACE = 15 };
enum : int {
    SM_CXICON = 11,
    SM_CYICON = 12,
};

// The classic colours, the same on every desktop: button face is 192 grey.
COLORREF GetSysColor(int nIndex);
// The icon's size, 32 x 32; 0 for any other index.
int GetSystemMetrics(int nIndex);

struct BITMAPINFOHEADER
{
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0; // negative: rows top-down
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
};

struct BITMAP
{
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// Only 32-bit top-down BI_RGB sections exist here; anything else, a size
// that is not positive, one of 2^31 bytes or more, or an allocation failure
// gives null.  hDC, hSection and offset are accepted for the familiar call
// shape and not used.
HBITMAP CreateDIBSection(HDC hDC, const BITMAPINFO* pInfo, UINT usage, void** ppBits,
                         HANDLE hSection, DWORD offset);

class CBitmap
{
public:
    HBITMAP m_hObject = nullptr;

    CBitmap() = default;
    virtual ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL Attach(HBITMAP hBitmap);
    // Frees the pixel memory; a DC that still holds the bitmap draws nowhere.
    BOOL DeleteObject();
    HBITMAP GetSafeHandle() const { return m_hObject; }
    operator HBITMAP() const { return m_hObject; }

    // Fills a BITMAP (nCount = sizeof(BITMAP)); returns the bytes written, 0
    // without a bitmap.
    int GetObject(int nCount, void* pObject) const;
};

class CDC
{
public:
    HDC m_hDC = nullptr;

    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // A memory DC: draws into the bitmap selected into it.  Its defaults are
    // those of a fresh screen DC: black text, opaque background mode, the
    // bold system font about 16 pixels high, drawn without anti-aliasing.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Returns the bitmap selected before (null for the DC's initial one).
    CBitmap* SelectObject(CBitmap* pBitmap);

    int SetBkMode(int nMode);
    COLORREF SetTextColor(COLORREF color);

    // Text takes exactly the text colour on every pixel it covers; in
    // TRANSPARENT mode the pixels between the strokes keep their values, in
    // OPAQUE mode the text's cell turns white.
    BOOL TextOut(int x, int y, const char* psz, int nCount);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    // nCount -1: up to the terminating zero.  Returns the text's height.
    int DrawText(const char* psz, int nCount, LPRECT pRect, UINT nFormat);
    int DrawText(const CString& text, LPRECT pRect, UINT nFormat)
    {
        return DrawText(text, text.GetLength(), pRect, nFormat);
    }

    // The pen is one pixel wide, black by default; LineTo leaves its end point
    // unset, as the classic line drawing does.
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon);
};

// Painting in answer to WM_PAINT: draws into the invalid part of the window's
// client area; the destructor ends the paint.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

protected:
    CWnd* m_pWnd;
};
