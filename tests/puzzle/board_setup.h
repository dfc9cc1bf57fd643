#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/board.h"

namespace boardtest {

constexpr int kTileW = 50;
constexpr int kTileH = 40;
constexpr int kHole = -1;

// Every pixel of every face and of the background differs, so a block drawn
// from the wrong cell or the wrong place shows.
inline CColor FacePixel(int home, int i, int j) { return CColor(i, j, 10 + home); }
inline CColor BackgroundPixel(int x, int y) { return CColor(x % 256, y % 256, 200 + x / 256); }

// Sets a board up the way the build leaves it, from a map whose rows (from
// the top) are separated by '/': T a tile, W a wall, H a hole.
inline void SetUpBoard(CBoard& board, CImage& picture, const std::string& map)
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
    ASSERT_TRUE(picture.Resize(cols * kTileW, nRows * kTileH));
    picture.Fill(kBlack);
    ASSERT_TRUE(board.m_background.Resize(cols * kTileW, nRows * kTileH));
    for (int y = 0; y < nRows * kTileH; ++y)
        for (int x = 0; x < cols * kTileW; ++x)
            board.m_background[y][x] = BackgroundPixel(x, y);
    ASSERT_TRUE(board.m_tiles.Resize(cols, nRows));
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < cols; ++c) {
            CTile& tile = board.m_tiles[r][c];
            const char kind = rows[r][c];
            tile.m_nX = c * kTileW;
            tile.m_nY = r * kTileH;
            tile.m_nHome = r * cols + c;
            tile.m_nFlags = kind == 'H' ? TILE_HOLE : kind == 'W' ? TILE_SOLID
                                                                  : TILE_SOLID | TILE_MOVABLE;
            ASSERT_TRUE(tile.Resize(kTileW, kTileH));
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
}

// Row-major homes of the cells, kHole for a hole.
inline std::vector<int> Homes(const CBoard& board)
{
    std::vector<int> out;
    for (int r = 0; r < board.m_tiles.m_nHeight; ++r)
        for (int c = 0; c < board.m_tiles.m_nWidth; ++c) {
            const CTile& t = board.m_tiles[r][c];
            out.push_back((t.m_nFlags & TILE_HOLE) ? kHole : t.m_nHome);
        }
    return out;
}

inline std::vector<CColor> Pixels(const CImage& image)
{
    return std::vector<CColor>(image.m_storage.m_pData,
                               image.m_storage.m_pData + image.m_storage.m_nCount);
}

// The picture must show each cell at rest: a hole its part of the
// background, any other cell its own image.
inline ::testing::AssertionResult ShowsCellsAtRest(const CBoard& board, const CImage& picture)
{
    for (int r = 0; r < board.m_tiles.m_nHeight; ++r)
        for (int c = 0; c < board.m_tiles.m_nWidth; ++c) {
            const CTile& t = board.m_tiles[r][c];
            for (int j = 0; j < kTileH; ++j)
                for (int i = 0; i < kTileW; ++i) {
                    const int x = c * kTileW + i, y = r * kTileH + j;
                    const CColor want =
                        (t.m_nFlags & TILE_HOLE) ? BackgroundPixel(x, y) : t[j][i];
                    if (picture[y][x] != want)
                        return ::testing::AssertionFailure()
                               << "cell (" << c << "," << r << ") differs at pixel " << x
                               << "," << y;
                }
        }
    return ::testing::AssertionSuccess();
}

}  // namespace boardtest
