// Away from its class: puzzle/board.h
// CBoard::Build, which the folders' layout keeps with the imaging that makes
// the board's background; it counts as the board's file.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "imaging/board_texture.h"
#include "imaging/filter_field.h"
#include "imaging/vector_clones.h"
#include "puzzle/board.h"

namespace {

std::uint32_t Word(const CColor& c)
{
    std::uint32_t word;
    std::memcpy(&word, &c, sizeof word);
    return word;
}

// Wherever the face picture has a black number (red 0; the lit faces never
// have red 0), the background gets the number in grey, so a hole shows the
// number of the tile that belongs there.  Pixels are handled as words, one
// select each, so the loop vectorises.
IMAGING_VECTOR_CLONES
void MarkRow(CColor* out, const CColor* faces, int width)
{
    const std::uint32_t red = Word(CColor(255, 0, 0));
    const std::uint32_t black = Word(kBlack) & red;
    const std::uint32_t grey = Word(kGrey);
    for (int x = 0; x < width; ++x) {
        const std::uint32_t word = (Word(faces[x]) & red) == black ? grey : Word(out[x]);
        std::memcpy(static_cast<void*>(out + x), &word, sizeof word);
    }
}

void MarkNumbers(CImage& background, const CMatrixView<CColor>& faces)
{
    static_assert(sizeof(CColor) == sizeof(std::uint32_t) && std::is_trivially_copyable_v<CColor>,
                  "a pixel is one word");
    const int w = std::min(background.m_nWidth, faces.m_nWidth);
    const int h = std::min(background.m_nHeight, faces.m_nHeight);
    for (int y = 0; y < h; ++y)
        MarkRow(background[y], faces[y], w);
}

int TileFlags(int cellKind)
{
    if (cellKind == CELL_HOLE)
        return TILE_HOLE;
    if (cellKind == CELL_TILE)
        return TILE_SOLID | TILE_MOVABLE;
    return TILE_SOLID;
}

}  // namespace

int CBoard::Build(const CLevel& level, CMatrixView<CColor>* picture, const CMatrixView<CColor>* faces)
{
    m_pPicture = picture;
    m_nSlideSteps = 0;
    m_nMoves = 0;
    // The same shape keeps the cells (each of their fields is set again
    // below); any other shape starts from default cells, even one with the
    // same number of them.
    if (m_tiles.m_nWidth != level.m_nWidth || m_tiles.m_nHeight != level.m_nHeight)
        m_tiles.Free();
    m_tiles.Resize(level.m_nWidth, level.m_nHeight);
    m_nTileWidth = level.m_nTileWidth;
    m_nTileHeight = level.m_nTileHeight;

    m_background.Resize(level.m_nWidth * m_nTileWidth, level.m_nHeight * m_nTileHeight);
    m_background.Fill(kBlack);
    MakeBoardTexture(g_workField, g_texture);
    m_background.TileFrom(g_texture);
    if (faces)
        MarkNumbers(m_background, *faces);

    const CColor plainFace = kRed * 0.4 + kGreen * 0.5;
    int home = 0;
    for (int i = 0; i < m_tiles.m_nHeight; ++i) {
        for (int j = 0; j < m_tiles.m_nWidth; ++j, ++home) {
            CTile& tile = m_tiles[i][j];
            tile.Resize(m_nTileWidth, m_nTileHeight);
            tile.m_nX = j * m_nTileWidth;
            tile.m_nY = i * m_nTileHeight;
            tile.m_nHome = home;
            tile.m_nFlags = TileFlags(level[i][j]);
            if (faces)
                tile.Grab(*faces, m_nTileWidth, m_nTileHeight);
            else
                tile.Fill(plainFace);
            tile.Decorate();
        }
    }

    DrawAll();
    return IsReady() ? 1 : 0;
}
