#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/color.h"

// c times f per channel, capped at 255 and truncated; pad 0.
inline CColor Ramp(const CColor& c, double f)
{
    const auto channel = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::min(v * f, 255.0)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// An 8-bit sum that stops at 255 instead of wrapping.
inline std::uint8_t SaturatedSum(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(std::min(a + b, 255));
}
