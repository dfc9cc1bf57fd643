#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/board.h"
#include "support/board_from_map.h"

namespace boardtest {

constexpr int kHole = -1;

// SetUpBoardFromMap, failing the test where the board cannot be set up.
inline void SetUpBoard(CBoard& board, CImage& picture, const std::string& map)
{
    ASSERT_TRUE(SetUpBoardFromMap(board, picture, map));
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
