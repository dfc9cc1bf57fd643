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
    if (!HasField())
        return;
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

namespace {

// t^20 by five multiplications: within a few units in the last place of
// pow(t, 20), which is a few parts in 10^15.
double Power20(double t)
{
    const double t2 = t * t;
    const double t5 = t2 * t2 * t;
    const double t10 = t5 * t5;
    return t10 * t10;
}

// True when channel c times either power truncates to the same byte: the
// product lies well clear of the integers on both sides, except that it
// cannot fall below 0.
bool TruncatesAlike(std::uint8_t c, double power)
{
    constexpr double kMargin = 1e-9;
    const double x = c * power;
    const std::int64_t whole = static_cast<std::int64_t>(x);
    const double fraction = x - double(whole);
    return (whole == 0 || fraction >= kMargin) && fraction <= 1.0 - kMargin;
}

}  // namespace

CColor CGradFilter::Highlight(double t) const
{
    // pow is the slowest step of the whole texture; the quick power decides
    // the bytes unless a product comes close enough to an integer for its
    // last bits to matter, and then pow decides.
    double power = Power20(t);
    if (!TruncatesAlike(m_specColor.r, power) || !TruncatesAlike(m_specColor.g, power) ||
        !TruncatesAlike(m_specColor.b, power))
        power = std::pow(t, 20.0);
    return (m_specColor * power) * 0.3;
}

CColor CGradFilter::ColorAt(int col, int row)
{
    const CFilterField& f = Field();
    const double gx = (double(f[row][col + 1]) - f[row][col - 1]) * m_slopeX;
    const double gy = (double(f[row + 1][col]) - f[row - 1][col]) * m_slopeY;
    const CVec3 n = CVec3(gx, gy, 1.0) / std::sqrt(gx * gx + gy * gy + 1.0);
    const double d = Dot(m_lightDir, n);

    // t is the mirror direction's component towards the eye at +z.
    CColor highlight;
    const double t = 2.0 * d * n.z - m_lightDir.z;
    if (t > 0.0)
        highlight = Highlight(t);
    if (d <= 0.0)
        return highlight;

    const CColor diffuse = Ramp(m_color1, d) * 0.7;
    CColor lit = highlight;
    lit.r = SaturatedSum(diffuse.r, highlight.r);
    lit.g = SaturatedSum(diffuse.g, highlight.g);
    lit.b = SaturatedSum(diffuse.b, highlight.b);
    return lit;
}
