#include "imaging/board_texture.h"
#include "imaging/filter_field.h"
#include "puzzle/board.h"

namespace {

// Wherever the face picture has a black number (red 0; the lit faces never
// have red 0), the background gets the number in grey, so a hole shows the
// number of the tile that belongs there.
void MarkNumbers(CImage& background, const CMatrixView<CColor>& faces)
{
    const int w = std::min(background.m_nWidth, faces.m_nWidth);
    const int h = std::min(background.m_nHeight, faces.m_nHeight);
    for (int y = 0; y < h; ++y) {
        const CColor* face = faces[y];
        CColor* out = background[y];
        for (int x = 0; x < w; ++x) {
            if (face[x].r == kBlack.r)
                out[x] = kGrey;
        }
    }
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
    // The same shape keeps the cells; each of their fields is set again below.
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

    if (IsReady())
        DrawAll();
    return IsReady() ? 1 : 0;
}
