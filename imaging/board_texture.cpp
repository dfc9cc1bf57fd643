/*
 * Makes a board's texture by running filters one after another over a single borrowed field, each
 * reading what the last one left in place; only the final colouring writes the image. The draws
 * come in a fixed order: the noise cells, the smear diagonal, the colouring choice, then six
 * colour channels. A field under 5 x 5 fails CanApply and skips the filters, yet the last eight
 * draws are still made.
 */
#include "imaging/board_texture.h"

#include <cstdint>
#include <memory>

#include "imaging/grad_filter.h"
#include "imaging/kernel_filter.h"
#include "imaging/point_filter.h"
#include "raster/vex_rand.h"

namespace {

constexpr int kSmoothingPasses = 20;
constexpr int kSmearPasses = 10;

void RunPasses(CKernelFilter& filter, int passes)
{
    for (int i = 0; i < passes; ++i) {
        if (filter.CanApply())
            filter.Apply();
    }
}

// Each pass replaces a cell by the mean of two opposite diagonal neighbours.
void Smear(CFilterField& field)
{
    // True for remainders 101 to 199, so slightly less often than false.
    const bool leaning = VexRand() % 200 > 100;
    CKernelFilter smear;
    smear.m_inputs[0] = &field;
    const double topLeft[9] = {0.5, 0, 0, 0, 0, 0, 0, 0, 0.5};
    const double topRight[9] = {0, 0, 0.5, 0, 0, 0, 0.5, 0, 0};
    const double* kernel = leaning ? topLeft : topRight;
    for (int i = 0; i < 9; ++i)
        smear.m_kernel[i] = kernel[i];
    RunPasses(smear, kSmearPasses);
}

std::uint8_t Offset(int base, int range)
{
    // With non-negative draws the largest sum in use is 30 + 219 = 249, which fits the byte.
    return static_cast<std::uint8_t>(base + VexRand() % range);
}

// Draws a colour's blue, green and red in that order; the pad stays 0.
CColor DrawColor(int blueBase, int blueRange, int redRange)
{
    CColor c;
    c.b = Offset(blueBase, blueRange);
    c.g = Offset(50, 100);
    c.r = Offset(50, redRange);
    return c;
}

void Colour(CFilterField& field, CImage& texture)
{
    const bool linear = VexRand() % 200 > 100;
    // CGradFilter derives from CLinearFilter, so one pointer can set the colours of either and the
    // virtual Apply picks the colouring.
    std::unique_ptr<CLinearFilter> filter;
    if (linear)
        filter = std::make_unique<CLinearFilter>();
    else
        filter = std::make_unique<CGradFilter>();
    filter->m_inputs[0] = &field;
    // The grad filter never reads m_color2, but its draws are made anyway.
    filter->m_color1 = linear ? DrawColor(50, 100, 190) : DrawColor(30, 220, 100);
    filter->m_color2 = linear ? DrawColor(50, 100, 190) : DrawColor(30, 220, 100);
    if (filter->CanApply())
        filter->Apply(texture);
}

}  // namespace

void MakeBoardTexture(CFilterField& field, CImage& texture)
{
    CRandomFilter noise;
    noise.m_inputs[0] = &field;
    if (noise.CanApply())
        noise.Apply();

    CKernelFilter smoothing;
    smoothing.m_inputs[0] = &field;
    RunPasses(smoothing, kSmoothingPasses);

    Smear(field);
    Colour(field, texture);
}
