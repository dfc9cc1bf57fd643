#include "raster/tile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Blits the cell's face or, without TILE_SOLID, the background that belongs
// at the destination, so a hole always shows exactly its own part of it.
void DrawAt(const CTile& tile, bool solid, CMatrixView<CColor>& picture, int w, int h,
            CVec2 at, const CMatrixView<CColor>& background)
{
    if (solid)
        picture.Blit(tile, at.x, at.y, w, h, 0, 0);
    else
        picture.Blit(background, at.x, at.y, w, h, at.x, at.y);
}

// One coordinate of a slide frame: (other + (other + ((own - other) * step)
// / kSlideFirstStep)) / 2, truncating toward zero.  Worked in 64 bits, where
// |own - other| < 2^32 times |step| <= 2^31 always fits.  A place beyond the
// int range is held at its end, which is just as far outside any picture:
// Blit copies nothing from either.
int Along(int own, int other, int step)
{
    const std::int64_t at =
        (std::int64_t(other) + (other + (std::int64_t(own) - other) * step / kSlideFirstStep)) / 2;
    return int(std::clamp<std::int64_t>(at, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

void CTile::Draw(CMatrixView<CColor>& picture, int w, int h,
                 const CMatrixView<CColor>& background) const
{
    DrawAt(*this, (m_nFlags & TILE_SOLID) != 0, picture, w, h, CVec2(m_nX, m_nY), background);
}

// One frame of a slide.  The position starts half-way between the two places
// at kSlideFirstStep and reaches the other place as the step runs down; both
// divisions truncate toward zero, which is why a slide left and a slide right
// are not mirror images.  A hole paints both places, so the moving face drawn after
// it never leaves a trail.
void CTile::DrawStep(CMatrixView<CColor>& picture, int w, int h, CVec2 other, int step,
                     const CMatrixView<CColor>& background) const
{
    const bool solid = (m_nFlags & TILE_SOLID) != 0;
    const CVec2 own(m_nX, m_nY);
    if (m_nFlags & TILE_HOLE) {
        DrawAt(*this, solid, picture, w, h, own, background);
        DrawAt(*this, solid, picture, w, h, other, background);
        return;
    }
    const CVec2 at(Along(m_nX, other.x, step), Along(m_nY, other.y, step));
    DrawAt(*this, solid, picture, w, h, at, background);
}

// Clipped in 64 bits, like Blit: a place near the ends of the int range must
// neither wrap the block back inside nor be negated out of range.
void CTile::Grab(const CMatrixView<CColor>& source, int w, int h)
{
    std::int64_t sx = m_nX, sy = m_nY, cols = w, rows = h;
    std::int64_t dx = 0, dy = 0;
    if (cols < 0) cols = source.m_nWidth;
    if (rows < 0) rows = source.m_nHeight;
    if (m_nWidth == 0 || m_nHeight == 0 || cols <= 0 || rows <= 0)
        return;
    cols = std::min<std::int64_t>(cols, m_nWidth);
    rows = std::min<std::int64_t>(rows, m_nHeight);
    if (sx < 0) { dx = -sx; cols += sx; sx = 0; }
    if (sy < 0) { dy = -sy; rows += sy; sy = 0; }
    if (sx + cols > source.m_nWidth) cols = source.m_nWidth - sx;
    if (sy + rows > source.m_nHeight) rows = source.m_nHeight - sy;
    if (cols <= 0 || rows <= 0)
        return;
    for (std::int64_t j = 0; j < rows; ++j)
        std::copy_n(source.m_rows.m_pData[sy + j] + sx, cols, m_rows.m_pData[dy + j] + dx);
}

void CTile::Decorate()
{
    if (m_nFlags & TILE_HOLE) {
        m_lineColor = CColor(100, 100, 100);
        Fill(m_lineColor);
        return;
    }
    const CColor corner = At(0, 0);
    m_lineColor = CColor(255 - corner.r, 255 - corner.g, 255 - corner.b);
    if (m_nFlags & TILE_MOVABLE)
        return;
    // Every line is an exact anti-diagonal x + y = i, so the even diagonals
    // make a one-pixel checkerboard over the wall's face.
    const int n = (m_nWidth + m_nHeight + 1) / 2;
    for (int i = 0; i <= 2 * (n - 1); i += 2) {
        SetPen(m_lineColor);
        MoveTo(i, 0);
        LineTo(0, i);
    }
}

void CTile::SwapContent(CTile& other) noexcept
{
    SwapContents(other);
    std::swap(m_nFlags, other.m_nFlags);
    std::swap(m_nHome, other.m_nHome);
    std::swap(m_lineColor, other.m_lineColor);
}
