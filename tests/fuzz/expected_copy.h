#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "guarded_picture.h"

// Where a clipped block copy that keeps source and destination aligned must
// land, worked out in 64 bits so that no argument can overflow: destination
// pixels [left, right) x [top, bottom), each from the source pixel at
// (x + shiftX, y + shiftY).  Blit, Grab, Draw and DrawStep all end in one.
struct CExpectedCopy
{
    std::int64_t left, top, right, bottom;
    std::int64_t shiftX, shiftY;
};

// A negative w or h stands for the source's full width or height.
inline CExpectedCopy ExpectedCopy(int dstW, int dstH, int srcW, int srcH, std::int64_t x,
                                  std::int64_t y, std::int64_t w, std::int64_t h,
                                  std::int64_t sx, std::int64_t sy)
{
    if (w < 0)
        w = srcW;
    if (h < 0)
        h = srcH;
    CExpectedCopy c;
    c.left = std::max({x, std::int64_t(0), x - sx});
    c.right = std::min({x + w, std::int64_t(dstW), x - sx + srcW});
    c.top = std::max({y, std::int64_t(0), y - sy});
    c.bottom = std::min({y + h, std::int64_t(dstH), y - sy + srcH});
    c.shiftX = sx - x;
    c.shiftY = sy - y;
    return c;
}

// Applies the copy to a destination kept as plain row-major values.
template <typename Source>
void ApplyCopy(std::vector<CColor>& destination, int dstW, const Source& source,
               const CExpectedCopy& c)
{
    for (std::int64_t y = c.top; y < c.bottom; ++y)
        for (std::int64_t x = c.left; x < c.right; ++x)
            destination[std::size_t(y * dstW + x)] =
                source.Inside(int(x + c.shiftX), int(y + c.shiftY));
}
