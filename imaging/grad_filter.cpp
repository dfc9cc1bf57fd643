#include "imaging/grad_filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/color_ramp.h"
#include "imaging/vector_clones.h"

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

// The slope across a cell from its two neighbours, in double.
double Slope(float before, float after, double scale)
{
    return (double(after) - before) * scale;
}

// d and t of every pixel of a row, written out as ColorAt computes them:
// n = (gx, gy, 1) / |(gx, gy, 1)|, d = L.n, t = 2 d n.z - L.z.
IMAGING_VECTOR_CLONES
void Geometry(const float* above, const float* cells, const float* below, int width, double slopeX,
              double slopeY, const CVec3& light, double* dOut, double* tOut, double* powerOut)
{
    for (int c = 1; c <= width; ++c) {
        const double gx = Slope(cells[c - 1], cells[c + 1], slopeX);
        const double gy = Slope(above[c], below[c], slopeY);
        const double length = std::sqrt(gx * gx + gy * gy + 1.0);
        const double nx = gx / length;
        const double ny = gy / length;
        const double nz = 1.0 / length;
        const double d = light.x * nx + light.y * ny + light.z * nz;
        const double t = 2.0 * d * nz - light.z;
        dOut[c - 1] = d;
        tOut[c - 1] = t;
        powerOut[c - 1] = Power20(t);
    }
}

}  // namespace

CGradFilter::CGradFilter()
{
    m_lightDir.Normalize();
    m_name.Set("Grad");
}

CColor CGradFilter::Highlight(double t) const
{
    return HighlightFrom(t, Power20(t));
}

CColor CGradFilter::HighlightFrom(double t, double power) const
{
    // pow is the slowest step of the whole texture; the quick power decides
    // the bytes unless a product comes close enough to an integer for its
    // last bits to matter, and then pow decides.
    if (!TruncatesAlike(m_specColor.r, power) || !TruncatesAlike(m_specColor.g, power) ||
        !TruncatesAlike(m_specColor.b, power))
        power = std::pow(t, 20.0);
    return (m_specColor * power) * 0.3;
}

CColor CGradFilter::Finish(double d, double t, double power) const
{
    CColor highlight;
    if (t > 0.0)
        highlight = HighlightFrom(t, power);
    if (d <= 0.0)
        return highlight;

    const CColor diffuse = Ramp(m_color1, d) * 0.7;
    CColor lit = highlight;
    lit.r = SaturatedSum(diffuse.r, highlight.r);
    lit.g = SaturatedSum(diffuse.g, highlight.g);
    lit.b = SaturatedSum(diffuse.b, highlight.b);
    return lit;
}

CColor CGradFilter::ColorAt(int col, int row)
{
    const CFilterField& f = Field();
    const double gx = Slope(f[row][col - 1], f[row][col + 1], m_slopeX);
    const double gy = Slope(f[row - 1][col], f[row + 1][col], m_slopeY);
    const CVec3 n = CVec3(gx, gy, 1.0) / std::sqrt(gx * gx + gy * gy + 1.0);
    const double d = Dot(m_lightDir, n);
    // t is the mirror direction's component towards the eye at +z.
    const double t = 2.0 * d * n.z - m_lightDir.z;
    return Finish(d, t, Power20(t));
}

void CGradFilter::Apply(CImage& out)
{
    if (!HasField())
        return;
    const CFilterField& f = Field();
    const int w = std::min(f.m_nWidth - 2, out.m_nWidth);
    const int h = std::min(f.m_nHeight - 2, out.m_nHeight);
    if (w <= 0)
        return;
    m_row.m_d.Resize(w);
    m_row.m_t.Resize(w);
    m_row.m_power.Resize(w);
    for (int r = 0; r < h; ++r) {
        Geometry(f[r], f[r + 1], f[r + 2], w, m_slopeX, m_slopeY, m_lightDir, m_row.m_d.m_pData,
                 m_row.m_t.m_pData, m_row.m_power.m_pData);
        CColor* pixels = out[r];
        for (int c = 0; c < w; ++c)
            pixels[c] = Finish(m_row.m_d[c], m_row.m_t[c], m_row.m_power[c]);
    }
}
