/*
 * Compares a screenshot with a picture of the bare desktop and reports where they differ, relative
 * to a set of expected rectangles. The arguments are read in order: options, two PNG files, then
 * rectangles of four numbers. Both the expected and the ignored rectangles become masks of the
 * picture's size, and one pass over the pixels fills the bounding box and the two tallies that are
 * printed on a single line.
 */
#include "probe_footprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "probe_picture.h"

namespace {

// A count of pixels with the first one met, row by row.
struct CTally {
    // While n is 0 the position stays at -1, -1, which is printed as it is.
    long n = 0;
    int x = -1, y = -1;
    void Add(int px, int py)
    {
        if (n++ == 0) {
            x = px;
            y = py;
        }
    }
};

// The rectangles (x, y, w, h each, from argv) as a mask of the picture's
// size, each clipped to it once.
std::vector<char> AreaMask(int w, int h, char** rects, int nNumbers)
{
    std::vector<char> mask(static_cast<size_t>(w) * h, 0);
    for (int i = 0; i + 3 < nNumbers; i += 4) {
        // The far edges come from the unclipped origin, so cutting the left side does not shift
        // the right one: x -5 with width 20 covers columns 0 to 14.
        const int x0 = std::max(std::atoi(rects[i]), 0), y0 = std::max(std::atoi(rects[i + 1]), 0);
        const int x1 = std::min(std::atoi(rects[i]) + std::atoi(rects[i + 2]), w);
        const int y1 = std::min(std::atoi(rects[i + 1]) + std::atoi(rects[i + 3]), h);
        for (int y = y0; y < y1 && x0 < x1; ++y)
            std::fill(&mask[static_cast<size_t>(y) * w + x0], &mask[static_cast<size_t>(y) * w + x1], 1);
    }
    return mask;
}

// Whether two pixels are the same within the tolerance in every channel.
bool Alike(const std::uint8_t* a, const std::uint8_t* b, int tolerance)
{
    // Only the first three channels count; a fourth would not be compared.
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance)
            return false;
    return true;
}

} // namespace

int RunFootprintCommand(int argc, char** argv)
{
    int first = 2, tolerance = 0;
    std::vector<char*> ignored;
    for (;;) {
        if (argc > first + 1 && std::strcmp(argv[first], "--tolerance") == 0) {
            tolerance = std::atoi(argv[first + 1]);
            first += 2;
        } else if (argc > first + 4 && std::strcmp(argv[first], "--ignore") == 0) {
            // Keeps pointers into argv, not copies, in the same form AreaMask takes for the
            // expected rectangles.
            ignored.insert(ignored.end(), argv + first + 1, argv + first + 5);
            first += 5;
        } else {
            break;
        }
    }
    // Two file names must remain, followed by whole groups of four: with first at 2, argc 8 means
    // one rectangle. The -1 sets wrong usage apart from the 1 of unreadable or unequal pictures.
    if (argc < first + 2 || (argc - first - 2) % 4 != 0)
        return -1;
    CPicture shot, desktop;
    if (!LoadPng(argv[first], shot) || !LoadPng(argv[first + 1], desktop)) {
        std::fprintf(stderr, "x11probe: cannot read %s or %s\n", argv[first], argv[first + 1]);
        return 1;
    }
    if (shot.w != desktop.w || shot.h != desktop.h) {
        std::fprintf(stderr, "x11probe: the screenshot is %dx%d, the desktop %dx%d\n", shot.w, shot.h, desktop.w,
                     desktop.h);
        return 1;
    }
    const std::vector<char> mask = AreaMask(shot.w, shot.h, argv + first + 2, argc - first - 2);
    const std::vector<char> skip = AreaMask(shot.w, shot.h, ignored.data(), static_cast<int>(ignored.size()));
    // Starting values beyond the opposite edges let the first differing pixel set all four sides;
    // right stays -1 when there is none.
    int left = shot.w, top = shot.h, right = -1, bottom = -1;
    CTally outside, inside;
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x) {
            // An ignored pixel enters neither the tallies nor the bounding box, even where an
            // expected rectangle covers it.
            if (skip[static_cast<size_t>(y) * shot.w + x])
                continue;
            const bool bDesktop = Alike(shot.At(x, y), desktop.At(x, y), tolerance);
            const bool bInArea = mask[static_cast<size_t>(y) * shot.w + x] != 0;
            if (bDesktop) {
                // Desktop showing within an expected rectangle is counted as inside; a changed
                // pixel beyond them all is counted as outside. Full coverage and nothing stray
                // thus gives 0 for both.
                if (bInArea)
                    inside.Add(x, y);
                continue;
            }
            if (!bInArea)
                outside.Add(x, y);
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    // Both edges belong to the box, hence the + 1: columns 10 to 19 give a width of 10.
    if (right < 0)
        std::printf("bbox -1 -1 0 0");
    else
        std::printf("bbox %d %d %d %d", left, top, right - left + 1, bottom - top + 1);
    std::printf(" outside %ld %d %d inside %ld %d %d\n", outside.n, outside.x, outside.y, inside.n, inside.x,
                inside.y);
    return 0;
}
