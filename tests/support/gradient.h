#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "raster/image.h"

// Sizes image to w x h and gives every pixel its own colour (x, y, blue), so
// a block copied from the wrong place shows.
inline void Gradient(CImage& image, int w, int h, std::uint8_t blue)
{
    ASSERT_TRUE(image.Resize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image[y][x] = CColor(x, y, blue);
}
