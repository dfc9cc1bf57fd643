#include "puzzle/board.h"

#include "imaging/filter_field.h"
#include "raster/vex_rand.h"

namespace {

// One tick for each frame of the slide and a last one that trades the cells.
constexpr int kSlideSteps = kSlideFirstStep + 1;
constexpr int kTextureWidth = 80;
constexpr int kTextureHeight = 60;
// The field is the texture's interior with a wrap-around ring of one cell.
constexpr int kFieldWidth = kTextureWidth + 2;
constexpr int kFieldHeight = kTextureHeight + 2;

}  // namespace

// The shared grids of the board build are sized once here and reused by
// every build; an unchanged size allocates nothing.
CBoard::CBoard()
{
    g_workField.Resize(kFieldWidth, kFieldHeight);
    for (CFlatArray<float>& line : g_workField.m_lines)
        line.Resize(kFieldWidth);
    g_texture.Resize(kTextureWidth, kTextureHeight);
}

// The picture belongs to the display window; only the board's own images go.
CBoard::~CBoard()
{
    m_nSlideSteps = 0;
    m_pPicture = nullptr;
    m_background.Free();
    m_tiles.Free();
}

bool CBoard::IsReady() const
{
    return m_tiles.m_nWidth != 0 && m_tiles.m_nHeight != 0 && m_pPicture != nullptr &&
           m_nTileWidth > 0 && m_nTileHeight > 0;
}

void CBoard::DrawAll()
{
    if (!IsReady())
        return;
    for (int row = 0; row < m_tiles.m_nHeight; ++row)
        for (int col = 0; col < m_tiles.m_nWidth; ++col)
            DrawCell(col, row);
}

void CBoard::DrawCell(int col, int row)
{
    m_tiles[row][col].Draw(*m_pPicture, m_nTileWidth, m_nTileHeight, m_background);
}

bool CBoard::IsHole(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_tiles.m_nWidth && row < m_tiles.m_nHeight &&
           (m_tiles[row][col].m_nFlags & TILE_HOLE) != 0;
}

void CBoard::Click(int x, int y, bool animate)
{
    if (!IsReady() || m_nSlideSteps != 0)
        return;
    // Truncation toward zero: a point just left of the board still lands in
    // column 0, which the bounds test below cannot tell apart from inside.
    const int row = y / m_nTileHeight;
    const int col = x / m_nTileWidth;
    m_nClickRow = row;
    m_nClickCol = col;
    if (col < 0 || row < 0 || col >= m_tiles.m_nWidth || row >= m_tiles.m_nHeight)
        return;
    if (!(m_tiles[row][col].m_nFlags & TILE_MOVABLE))
        return;
    const CVec2 hole = FindHole(col, row);
    m_nHoleCol = hole.x;
    m_nHoleRow = hole.y;
    if (hole == CVec2(col, row))
        return;
    ++m_nMoves;
    if (animate) {
        m_nSlideSteps = kSlideSteps;
        return;
    }
    SwapCells(col, row, hole.x, hole.y);
    DrawCell(col, row);
    DrawCell(hole.x, hole.y);
}

// Left, up, right, down: the first hole in that order wins, so a tile with
// holes left and above goes left, one with holes right and below goes right.
CVec2 CBoard::FindHole(int col, int row) const
{
    const CVec2 neighbours[] = {{col - 1, row}, {col, row - 1}, {col + 1, row}, {col, row + 1}};
    for (const CVec2& n : neighbours)
        if (IsHole(n.x, n.y))
            return n;
    return CVec2(col, row);
}

// Only the contents trade: each cell keeps its position, which belongs to its
// grid place, so whatever arrives in a cell is drawn where that cell stands.
void CBoard::SwapCells(int c1, int r1, int c2, int r2)
{
    m_tiles[r1][c1].SwapContent(m_tiles[r2][c2]);
}

void CBoard::StepSlide()
{
    if (!IsReady() || m_nSlideSteps == 0)
        return;
    const int step = --m_nSlideSteps;
    if (step == 0) {
        SwapCells(m_nClickCol, m_nClickRow, m_nHoleCol, m_nHoleRow);
        DrawCell(m_nClickCol, m_nClickRow);
        DrawCell(m_nHoleCol, m_nHoleRow);
        return;
    }
    CTile& tile = m_tiles[m_nClickRow][m_nClickCol];
    CTile& hole = m_tiles[m_nHoleRow][m_nHoleCol];
    // The hole clears both rectangles first, then the face is drawn on top.
    hole.DrawStep(*m_pPicture, m_nTileWidth, m_nTileHeight, CVec2(tile.m_nX, tile.m_nY), step,
                  m_background);
    tile.DrawStep(*m_pPicture, m_nTileWidth, m_nTileHeight, CVec2(hole.m_nX, hole.m_nY), step,
                  m_background);
}

bool CBoard::FindFirstHole(int& col, int& row) const
{
    for (row = 0; row < m_tiles.m_nHeight; ++row)
        for (col = 0; col < m_tiles.m_nWidth; ++col)
            if (m_tiles[row][col].m_nFlags & TILE_HOLE)
                return true;
    return false;
}

// Random clicks at the neighbours of the first hole, not counted as moves.
// An attempt aimed outside the board, at a wall or at another hole is lost.
void CBoard::Shuffle(int attempts)
{
    m_nMoves = 0;
    if (!IsReady() || attempts <= 0)
        return;
    for (int i = 0; i < attempts; ++i) {
        int col = 0, row = 0;
        if (!FindFirstHole(col, row))
            continue;
        const int x = col * m_nTileWidth + m_nTileWidth / 2;
        const int y = row * m_nTileHeight + m_nTileHeight / 2;
        const int d = (VexRand() % 100) % 4;
        switch (d) {
        case 0: Click(x - m_nTileWidth, y, false); break;
        case 1: Click(x + m_nTileWidth, y, false); break;
        case 2: Click(x, y - m_nTileHeight, false); break;
        default: Click(x, y + m_nTileHeight, false); break;
        }
    }
    m_nMoves = 0;
}

// Moves only trade tiles with holes, so every tile and wall at home means the
// holes are back on their own cells too.
bool CBoard::IsSolved() const
{
    if (!IsReady() || m_nSlideSteps != 0)
        return false;
    int index = 0;
    for (int row = 0; row < m_tiles.m_nHeight; ++row)
        for (int col = 0; col < m_tiles.m_nWidth; ++col, ++index) {
            const CTile& cell = m_tiles[row][col];
            if (!(cell.m_nFlags & TILE_HOLE) && cell.m_nHome != index)
                return false;
        }
    return true;
}
