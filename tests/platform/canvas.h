#pragma once

#include <cstdint>

#include "platform/afx.h"

// A memory DC over a fresh w x h DIB section: fill, or with a step, fill
// and then each pixel step more than the one before; the pad byte stays 0,
// as the game writes it.
struct CCanvas
{
    CBitmap bitmap;
    CDC dc;
    std::uint32_t* pBits = nullptr;
    int nWidth;
    int nHeight;

    CCanvas(int w, int h, std::uint32_t fill, std::uint32_t step = 0) : nWidth(w), nHeight(h)
    {
        BITMAPINFO info;
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap.Attach(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pBits = static_cast<std::uint32_t*>(bits);
        for (int i = 0; i < w * h; ++i)
            pBits[i] = (fill + std::uint32_t(i) * step) & 0x00FFFFFFu;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
    }

    // Unchecked: x and y must lie inside the bitmap.
    std::uint32_t At(int x, int y) const { return pBits[y * nWidth + x]; }
};
