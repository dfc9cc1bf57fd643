/*
 * Turns a constant table of layouts into cell matrices: each level is sized, filled with tiles,
 * then given its holes and walls, so a table entry lists only the exceptions.
 */
#include "puzzle/level.h"

#include <initializer_list>

namespace {

struct CCell
{
    // Zero-based and row first, unlike the sizes, which put columns first: {2, 7} in the 8 by 3
    // "Row" is its bottom right corner.
    int row;
    int col;
};

struct CLayout
{
    const char* name;
    int cols;
    int rows;
    std::initializer_list<CCell> holes;
    std::initializer_list<CCell> walls;
};

// Menu order: the index is also the offset of the layout's menu command.
const CLayout kLayouts[] = {
    {"Classic 15", 4, 4, {{3, 3}}, {}},
    {"Classic 24", 5, 5, {{4, 4}}, {}},
    {"Holes 1", 5, 5, {{0, 0}, {1, 1}, {3, 3}, {4, 4}}, {}},
    {"Wall", 5, 5, {{4, 4}}, {{2, 2}}},
    {"Classic 19", 5, 4, {{3, 4}}, {}},
    {"Classic 35", 6, 6, {{5, 5}}, {}},
    {"WallSSS", 6, 6, {{5, 5}}, {{1, 3}, {2, 1}, {3, 4}, {4, 2}}},
    {"Row", 8, 3, {{2, 7}}, {}},
    {"Obstacle", 6, 6, {{5, 5}}, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
    {"Pit", 6, 6, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}, {}},
    {"Little", 4, 4, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {}},
    {"Cap", 6, 4, {{3, 5}}, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
    {"?", 6, 3, {{0, 0}, {2, 5}}, {{0, 1}, {2, 4}}},
    {"Tower", 3, 6, {{5, 2}}, {}},
    {"he he", 2, 2, {{1, 1}}, {}},
    {"he he he", 3, 3, {{2, 2}}, {}},
};

constexpr int kLayoutCount = static_cast<int>(sizeof(kLayouts) / sizeof(kLayouts[0]));

}  // namespace

void BuildLevelCatalogue(CFlatArray<CLevel>& levels)
{
    levels.Resize(kLayoutCount);
    for (int i = 0; i < levels.m_nCount; ++i) {
        const CLayout& layout = kLayouts[i];
        CLevel& level = levels[i];
        level.m_name.Set(layout.name);
        level.Resize(layout.cols, layout.rows);
        // Resize keeps the old elements when their count is unchanged, so on a rebuild this is
        // what clears them.
        level.Fill(CELL_TILE);
        // Indexing is unchecked: every listed cell must lie inside its layout's rows and columns.
        for (const CCell& c : layout.holes)
            level[c.row][c.col] = CELL_HOLE;
        for (const CCell& c : layout.walls)
            level[c.row][c.col] = CELL_WALL;
    }
}
