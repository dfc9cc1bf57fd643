#pragma once

#include "imaging/filter.h"
#include "imaging/vec3.h"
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

// The field lit as a relief under a light from (1, 1, 5), seen from above,
// with a highlight in m_specColor.  Only m_color1 is used.
class CGradFilter final : public CLinearFilter
{
public:
    double m_slopeX = 1.0;
    double m_slopeY = 1.0;
    CColor m_specColor{255, 255, 55};
    CVec3 m_lightDir{1.0, 1.0, 5.0};

    CGradFilter();
    CColor ColorAt(int col, int row) override;

    // The highlight for a mirror component t > 0: m_specColor times t^20,
    // then times 0.3, both by CColor's truncating scale.
    CColor Highlight(double t) const;
};
