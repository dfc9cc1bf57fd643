#pragma once

#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/level.h"

namespace boardtest {

// The game's cell size: the benchmarks time what the game does, and the
// tests' expected pixels and positions are worked out (and written out) for it.
constexpr int kTileW = kGameTileWidth;
constexpr int kTileH = kGameTileHeight;

// Every pixel of every face and of the background differs, so a block drawn
// from the wrong cell or the wrong place shows.
inline CColor FacePixel(int home, int i, int j) { return CColor(i, j, 10 + home); }
inline CColor BackgroundPixel(int x, int y) { return CColor(x % 256, y % 256, 200 + x / 256); }

// Sets a board up the way the build leaves it, from a map whose rows (from
// the top) are separated by '/': T a tile, W a wall, H a hole.  False when
// a picture or a cell could not be sized.
[[nodiscard]] inline bool SetUpBoardFromMap(CBoard& board, CImage& picture, const std::string& map)
{
    std::vector<std::string> rows(1);
    for (char c : map) {
        if (c == '/')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    const int cols = static_cast<int>(rows[0].size());
    const int nRows = static_cast<int>(rows.size());
    if (!picture.Resize(cols * kTileW, nRows * kTileH))
        return false;
    picture.Fill(kBlack);
    if (!board.m_background.Resize(cols * kTileW, nRows * kTileH))
        return false;
    for (int y = 0; y < nRows * kTileH; ++y)
        for (int x = 0; x < cols * kTileW; ++x)
            board.m_background[y][x] = BackgroundPixel(x, y);
    if (!board.m_tiles.Resize(cols, nRows))
        return false;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < cols; ++c) {
            CTile& tile = board.m_tiles[r][c];
            const char kind = rows[r][c];
            tile.m_nX = c * kTileW;
            tile.m_nY = r * kTileH;
            tile.m_nHome = r * cols + c;
            tile.m_nFlags = kind == 'H' ? TILE_HOLE : kind == 'W' ? TILE_SOLID
                                                                  : TILE_SOLID | TILE_MOVABLE;
            if (!tile.Resize(kTileW, kTileH))
                return false;
            for (int j = 0; j < kTileH; ++j)
                for (int i = 0; i < kTileW; ++i)
                    tile[j][i] = FacePixel(tile.m_nHome, i, j);
            tile.Decorate();
        }
    board.m_pPicture = &picture;
    board.m_nTileWidth = kTileW;
    board.m_nTileHeight = kTileH;
    board.m_nMoves = 0;
    board.m_nSlideSteps = 0;
    board.DrawAll();
    return true;
}

}  // namespace boardtest
