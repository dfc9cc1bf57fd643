/*
 * Colours a field's interior by asking the virtual ColorAt for each pixel, so a derived filter
 * need only supply the colour of one cell.
 */
#include "imaging/color_filter.h"

#include <algorithm>

#include "imaging/color_ramp.h"

CColorFilter::CColorFilter()
{
    m_inputs.Assign(1, nullptr);
}

void CColorFilter::Apply(CImage& out)
{
    if (!HasField())
        return;
    const CFilterField& field = Field();
    // An 82-cell row gives at most 80 pixels.
    const int w = std::min(field.m_nWidth - 2, out.m_nWidth);
    const int h = std::min(field.m_nHeight - 2, out.m_nHeight);
    for (int r = 0; r < h; ++r) {
        CColor* pixels = out[r];
        for (int c = 0; c < w; ++c)
            pixels[c] = ColorAt(c + 1, r + 1);
    }
}

CLinearFilter::CLinearFilter()
{
    m_name.Set("Linear");
}

CColor CLinearFilter::ColorAt(int col, int row)
{
    const float v = Field()[row][col];
    // Zero takes the second branch and comes out black.
    return v > 0.0f ? Ramp(m_color1, v) : Ramp(m_color2, -v);
}
