#pragma once

#include "imaging/color_filter.h"
#include "imaging/vec3.h"
#include "raster/flat_array.h"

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

    // Row by row: the geometry of a whole row first, in the same operations
    // as ColorAt so it vectorises, then the bytes pixel by pixel.  Every
    // pixel comes out exactly as ColorAt makes it.
    void Apply(CImage& out) override;
    CColor ColorAt(int col, int row) override;

    // The highlight for a mirror component t > 0: m_specColor times t^20,
    // then times 0.3, both by CColor's truncating scale.  Apply and ColorAt
    // take it from their own powers; this is the tests' way to check it.
    CColor Highlight(double t) const;

private:
    // d = n.l and t = the mirror direction's component towards the eye.
    struct CRelief
    {
        CFlatArray<double> m_d;
        CFlatArray<double> m_t;
        CFlatArray<double> m_power;  // t^20 by multiplication
    } m_row;

    CColor Finish(double d, double t, double power) const;
    CColor HighlightFrom(double t, double power) const;
};
