#include <algorithm>
#include <cmath>

#include "platform/resource_format.h"
#include "res/icon.h"
#include "res/resource.h"

// The program's icon, drawn once by code at 32 x 32 and 16 x 16: a small
// board with three lit cushions and one empty cell, like the game itself.

namespace {

constexpr std::uint32_t Argb(int r, int g, int b)
{
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

std::uint32_t Shade(int r, int g, int b, double f)
{
    auto channel = [f](int c) { return std::clamp(int(c * f), 0, 255); };
    return Argb(channel(r), channel(g), channel(b));
}

struct CCushion
{
    int r, g, b;
};

// The light comes from the top left; the face is brightest a little up and
// left of its middle and darkens towards its rim, so it reads as bulging.
void DrawCushion(std::uint32_t* pixels, int size, int x0, int y0, int cell, CCushion c)
{
    const double half = cell / 2.0;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const double u = (x + 0.5 - half) / half;
            const double v = (y + 0.5 - half) / half;
            const double rim = std::max(std::fabs(u), std::fabs(v));
            double f = 1.05 - 0.45 * rim * rim * rim - 0.2 * (u + v);
            if (x == 0 || y == 0 || x == cell - 1 || y == cell - 1)
                f *= 0.55;
            pixels[(y0 + y) * size + x0 + x] = Shade(c.r, c.g, c.b, f);
        }
    }
}

} // namespace

void DrawGameIcon(std::uint32_t* pixels, int size)
{
    const std::uint32_t outline = Argb(10, 50, 90);
    const std::uint32_t board = Argb(20, 132, 200);
    const std::uint32_t hole = Argb(12, 92, 150);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            pixels[y * size + x] = edge ? outline : board;
        }
    }
    const int margin = size / 16 + 1;
    const int gap = std::max(1, size / 16);
    const int cell = (size - 2 * margin - gap) / 2;
    const CCushion faces[3] = {{235, 150, 40}, {90, 190, 70}, {205, 70, 165}};
    for (int i = 0; i < 4; ++i) {
        const int x0 = margin + (i % 2) * (cell + gap);
        const int y0 = margin + (i / 2) * (cell + gap);
        if (i == 3) {
            for (int y = 0; y < cell; ++y)
                std::fill_n(pixels + (y0 + y) * size + x0, cell, hole);
            continue;
        }
        DrawCushion(pixels, size, x0, y0, cell, faces[i]);
    }
}

namespace {

struct CIconPictures
{
    std::uint32_t big[32 * 32];
    std::uint32_t small[16 * 16];
    CIconImage images[2];
    CIconTemplate icon;

    CIconPictures()
    {
        DrawGameIcon(big, 32);
        DrawGameIcon(small, 16);
        images[0] = {32, big};
        images[1] = {16, small};
        icon = {images, 2};
    }
};

} // namespace

const CIconTemplate* FindIconTemplate(UINT nId)
{
    if (nId != IDI_ICON)
        return nullptr;
    static const CIconPictures pictures;
    return &pictures.icon;
}
