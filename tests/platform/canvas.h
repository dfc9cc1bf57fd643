/*
 * Gives a test a memory DC whose drawing can be read back as raw 32-bit pixels.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/afx.h"

// A memory DC over a fresh w x h DIB section.
struct CCanvas
{
    CBitmap bitmap;
    CDC dc;
    std::uint32_t* pBits = nullptr;
    int nWidth;
    int nHeight;

    CCanvas(int w, int h, std::uint32_t fill) : nWidth(w), nHeight(h)
    {
        BITMAPINFO info;
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // The negative height puts the top row first, so pixel (x, y) is at y * nWidth + x; 32-bit
        // rows need no padding.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pBits = static_cast<std::uint32_t*>(bits);
        std::fill_n(pBits, w * h, fill);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
    }

    // Unchecked: x and y must lie inside the bitmap.
    std::uint32_t At(int x, int y) const { return pBits[y * nWidth + x]; }
};
