#pragma once

#include <cmath>

#include "imaging/filter_field.h"

// A field whose every cell differs, in the range -1 .. 1, for tests that must
// see a value come from the wrong place.
inline void FillDistinct(CFilterField& field, int w, int h, unsigned seed = 1)
{
    field.Resize(w, h);
    unsigned state = seed;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            state = state * 1103515245u + 12345u;
            field[r][c] = static_cast<float>(int((state >> 8) % 2001) - 1000) / 1000.0f + r * 1e-4f + c * 1e-6f;
        }
    }
}

// Bit-for-bit equality of two fields, ring included.
inline bool SameField(const CMatrixView<float>& a, const CMatrixView<float>& b)
{
    if (a.m_nWidth != b.m_nWidth || a.m_nHeight != b.m_nHeight)
        return false;
    for (int r = 0; r < a.m_nHeight; ++r) {
        for (int c = 0; c < a.m_nWidth; ++c) {
            if (!(a[r][c] == b[r][c]) || std::signbit(a[r][c]) != std::signbit(b[r][c]))
                return false;
        }
    }
    return true;
}
