#pragma once

#include <algorithm>

// A light or surface colour with single-precision channels, 1.0 meaning full
// intensity.  Every operation works in double and rounds each channel to
// float on the way out; sums are capped at 1.0 and nothing is capped below.
struct CColorF
{
    float b = 1.0f;
    float g = 1.0f;
    float r = 1.0f;

    CColorF() = default;
    CColorF(float blue, float green, float red) : b(blue), g(green), r(red) {}

    CColorF operator*(const CColorF& o) const
    {
        return {Round(double(b) * o.b), Round(double(g) * o.g), Round(double(r) * o.r)};
    }

    CColorF operator*(double s) const { return {Round(b * s), Round(g * s), Round(r * s)}; }

    CColorF operator+(const CColorF& o) const
    {
        return {Capped(double(b) + o.b), Capped(double(g) + o.g), Capped(double(r) + o.r)};
    }

    friend bool operator==(const CColorF& a, const CColorF& c)
    {
        return a.b == c.b && a.g == c.g && a.r == c.r;
    }

    static float Round(double v) { return static_cast<float>(v); }
    static float Capped(double v) { return static_cast<float>(std::min(v, 1.0)); }
};
