/*
 * Gives the window code its integer names, opaque handles, message packing, colours and small
 * geometry values. Handles point to structures that are only declared here, so code can pass and
 * compare them but not look inside. Two 16-bit halves are packed into one message argument and
 * taken apart again, either unsigned with LOWORD and HIWORD or signed with the GET_X_LPARAM pair,
 * which CPoint's LPARAM constructor uses. The geometry types are plain values that start at zero.
 */
#pragma once

#include <cstdint>

// The integer types, handles and geometry the game's window code is written
// in.  Handles are opaque pointers to structures only the platform defines.

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

struct CWindowHandle;
struct CDeviceContext;
struct CGdiBitmap;
struct CIconData;
struct CMenuData;
using HWND = CWindowHandle*;
using HDC = CDeviceContext*;
using HBITMAP = CGdiBitmap*;
using HICON = CIconData*;
using HCURSOR = HICON;
using HMENU = CMenuData*;
using HANDLE = void*;

inline constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(lo) | (WPARAM(hi) << 16); }
// The halves are widened to unsigned 32 bits first, because a WORD promotes to int and a high half
// of 0x8000 or more would shift into its sign bit.
inline constexpr LPARAM MAKELPARAM(WORD lo, WORD hi)
{
    return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}
// Mouse points travel as two signed 16-bit halves, so points left of or
// above a window (a drag that leaves it) keep their sign.
inline constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
// With lParam 0x0003FFFB, x is -5 and y is 3: the 16-bit cast turns 0xFFFB back into a negative
// number.
inline constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// Red takes the lowest byte, so RGB(1, 2, 3) is 0x00030201. DIB pixels start with blue instead, so
// a colour needs red and blue swapped before it is written into bitmap memory. The top byte stays
// 0, which keeps every result different from CLR_INVALID.
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

struct CSize
{
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
    friend constexpr bool operator!=(CSize a, CSize b) { return !(a == b); }
};

struct CPoint
{
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    // The point packed in a mouse message's lParam.
    explicit constexpr CPoint(LPARAM l) : x(GET_X_LPARAM(l)), y(GET_Y_LPARAM(l)) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(CPoint a, CPoint b) { return !(a == b); }
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return CPoint(a.x + b.x, a.y + b.y); }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return CPoint(a.x - b.x, a.y - b.y); }
};

// Right and bottom are exclusive: a rectangle from (0, 0) to (w, h) covers
// w x h pixels.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // Negative while right lies left of left; NormalizeRect puts that in order.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    // Each axis is swapped on its own: (10, 0, 4, 8) becomes (4, 0, 10, 8), and the width goes
    // from -6 to 6.
    void NormalizeRect()
    {
        if (right < left) { int t = left; left = right; right = t; }
        if (bottom < top) { int t = top; top = bottom; bottom = t; }
    }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend constexpr bool operator!=(const CRect& a, const CRect& b) { return !(a == b); }
};
using LPRECT = CRect*;
using LPCRECT = const CRect*;
