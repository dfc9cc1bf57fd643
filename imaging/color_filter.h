#pragma once

#include "imaging/filter.h"
#include "raster/image.h"

// Turns the first input's interior into pixels: interior cell (c + 1, r + 1)
// becomes pixel (c, r) of the output, as far as both reach.
class CColorFilter : public CFilter
{
public:
    CColorFilter();
    virtual void Apply(CImage& out);
    virtual CColor ColorAt(int col, int row) = 0;
};

// Positive cells shade towards m_color1, the others towards m_color2, both in
// proportion to the cell's size and capped at full brightness.
class CLinearFilter : public CColorFilter
{
public:
    CColor m_color1 = kRed;
    CColor m_color2 = kBlue;

    CLinearFilter();
    CColor ColorAt(int col, int row) override;
};
