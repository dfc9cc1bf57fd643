#include "imaging/color_filter.h"

#include <algorithm>
#include <cmath>

namespace {

// c times f per channel, capped at 255 and truncated; pad 0.
CColor Ramp(const CColor& c, double f)
{
    const auto channel = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::min(v * f, 255.0));
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

std::uint8_t SaturatedSum(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(std::min(a + b, 255));
}

}  // namespace

CColorFilter::CColorFilter()
{
    m_inputs.Assign(1, nullptr);
}

void CColorFilter::Apply(CImage& out)
{
    const CFilterField& field = Field();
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
    return v > 0.0f ? Ramp(m_color1, v) : Ramp(m_color2, -v);
}

CGradFilter::CGradFilter()
{
    m_lightDir.Normalize();
    m_name.Set("Grad");
}

CColor CGradFilter::ColorAt(int col, int row)
{
    const CFilterField& f = Field();
    const double gx = (double(f[row][col + 1]) - f[row][col - 1]) * m_slopeX;
    const double gy = (double(f[row + 1][col]) - f[row - 1][col]) * m_slopeY;
    return Shade(gx, gy, true);
}

void CGradFilter::Apply(CImage& out)
{
    CColorFilter::Apply(out);
}

CColor CGradFilter::Shade(double gx, double gy, bool) const
{
    const CVec3 n = CVec3(gx, gy, 1.0) / std::sqrt(gx * gx + gy * gy + 1.0);
    const double d = Dot(m_lightDir, n);

    // t is the mirror direction's component towards the eye at +z.
    CColor highlight;
    const double t = 2.0 * d * n.z - m_lightDir.z;
    if (t > 0.0)
        highlight = (m_specColor * std::pow(t, 20.0)) * 0.3;
    if (d <= 0.0)
        return highlight;

    const CColor diffuse = Ramp(m_color1, d) * 0.7;
    CColor lit = highlight;
    lit.r = SaturatedSum(diffuse.r, highlight.r);
    lit.g = SaturatedSum(diffuse.g, highlight.g);
    lit.b = SaturatedSum(diffuse.b, highlight.b);
    return lit;
}
