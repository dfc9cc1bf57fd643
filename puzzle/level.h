#pragma once

#include "raster/name_text.h"
#include "raster/flat_array.h"
#include "raster/matrix.h"

enum : int {
    CELL_HOLE = 0,
    CELL_WALL = 1,
    CELL_TILE = 2,
};

// The size of a board cell in the game's window; the main window hands it to
// every layout it selects.
inline constexpr int kGameTileWidth = 50;
inline constexpr int kGameTileHeight = 40;

// One layout: the matrix holds the cell kinds, addressed [row][column].
class CLevel : public CMatrix<int>
{
public:
    int m_nTileWidth = 10;
    int m_nTileHeight = 10;
    CNameText m_name;

    ~CLevel() override = default;
};

// Fills levels with the sixteen built-in layouts in menu order.
void BuildLevelCatalogue(CFlatArray<CLevel>& levels);
