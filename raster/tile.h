#pragma once

#include "raster/image.h"

// A small integer point for slide positions; division truncates toward zero
// and a zero divisor gives (0, 0).
struct CVec2
{
    int x = 0;
    int y = 0;

    CVec2() = default;
    CVec2(int xx, int yy) : x(xx), y(yy) {}
    CVec2& operator+=(const CVec2& o) { x += o.x; y += o.y; return *this; }
    CVec2& operator-=(const CVec2& o) { x -= o.x; y -= o.y; return *this; }
    CVec2 operator+(const CVec2& o) const { return {x + o.x, y + o.y}; }
    CVec2 operator-(const CVec2& o) const { return {x - o.x, y - o.y}; }
    CVec2 operator*(int k) const { return {x * k, y * k}; }
    CVec2 operator/(int d) const { return d == 0 ? CVec2() : CVec2(x / d, y / d); }
    bool operator==(const CVec2& o) const { return x == o.x && y == o.y; }
};

// A slide's frames are drawn with steps counting down from this one, which
// puts the face half-way, to 1, next to its new place; the board's ticks
// then end the slide with the cells traded at step 0.
inline constexpr int kSlideFirstStep = 9;

enum : int {
    TILE_HOLE = 1,     // empty: shows the board background
    TILE_SOLID = 2,    // drawn from its own image
    TILE_MOVABLE = 4,  // a numbered tile that may slide
};

// One board cell: its own image is the cell's face.  Position belongs to the
// grid place; everything else travels with the content when cells swap.
class CTile : public CImage
{
public:
    int m_nX = 0;
    int m_nY = 0;
    int m_nFlags = 0;
    int m_nHome = 0;
    CColor m_lineColor{250, 200, 200};

    ~CTile() override = default;

    void Draw(CMatrixView<CColor>& picture, int w, int h, const CMatrixView<CColor>& background) const;
    void DrawStep(CMatrixView<CColor>& picture, int w, int h, CVec2 other, int step,
                  const CMatrixView<CColor>& background) const;
    void Grab(const CMatrixView<CColor>& source, int w, int h);
    void Decorate();

    // Trades the content with another cell (image storage included, nothing
    // copied or allocated); both positions stay with their grid places.
    void SwapContent(CTile& other) noexcept;
};
