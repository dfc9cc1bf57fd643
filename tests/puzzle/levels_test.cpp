/*
 * Compares the built-in level catalogue with a second copy written as letter maps, entry by entry
 * and in order. BuildLevelCatalogue fills an array of CLevel records, each a grid of cell kinds
 * with a name and a tile size. Other tests check that the array keeps its records when resized to
 * the same count, that building over changed records restores their cells, and what a fresh CLevel
 * contains.
 */
#include "puzzle/level.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// The catalogue as the player knows it: rows from the top separated by '/',
// T a tile, W a wall, H a hole.
struct LayoutRow
{
    const char* name;
    int cols, rows;
    int tiles;
    const char* map;
};

// Position matters: entry i is compared with levels[i], so a layout added or moved in the
// catalogue needs the same change here.
const LayoutRow kCatalogue[] = {
    {"Classic 15", 4, 4, 15, "TTTT/TTTT/TTTT/TTTH"},
    {"Classic 24", 5, 5, 24, "TTTTT/TTTTT/TTTTT/TTTTT/TTTTH"},
    {"Holes 1", 5, 5, 21, "HTTTT/THTTT/TTTTT/TTTHT/TTTTH"},
    {"Wall", 5, 5, 23, "TTTTT/TTTTT/TTWTT/TTTTT/TTTTH"},
    {"Classic 19", 5, 4, 19, "TTTTT/TTTTT/TTTTT/TTTTH"},
    {"Classic 35", 6, 6, 35, "TTTTTT/TTTTTT/TTTTTT/TTTTTT/TTTTTT/TTTTTH"},
    {"WallSSS", 6, 6, 31, "TTTTTT/TTTWTT/TWTTTT/TTTTWT/TTWTTT/TTTTTH"},
    {"Row", 8, 3, 23, "TTTTTTTT/TTTTTTTT/TTTTTTTH"},
    {"Obstacle", 6, 6, 31, "TTTTTT/TTTTTT/TTWWTT/TTWWTT/TTTTTT/TTTTTH"},
    {"Pit", 6, 6, 32, "TTTTTT/TTTTTT/TTHHTT/TTHHTT/TTTTTT/TTTTTT"},
    {"Little", 4, 4, 12, "TTTT/THHT/THHT/TTTT"},
    {"Cap", 6, 4, 19, "TTTTTT/TTTTTT/TTWWTT/TTWWTH"},
    {"?", 6, 3, 14, "HWTTTT/TTTTTT/TTTTWH"},
    {"Tower", 3, 6, 17, "TTT/TTT/TTT/TTT/TTT/TTH"},
    {"he he", 2, 2, 3, "TT/TH"},
    {"he he he", 3, 3, 8, "TTT/TTT/TTH"},
};

// Any letter other than H or W counts as a tile, so a typing error in a map would be read as T.
int KindOf(char c)
{
    return c == 'H' ? CELL_HOLE : c == 'W' ? CELL_WALL : CELL_TILE;
}

TEST(LevelCatalogueTest, SixteenLayoutsExactlyAsPublished)
{
    CFlatArray<CLevel> levels;
    BuildLevelCatalogue(levels);
    ASSERT_EQ(levels.m_nCount, 16);
    for (int i = 0; i < 16; ++i) {
        const LayoutRow& row = kCatalogue[i];
        const CLevel& level = levels[i];
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(level.m_name.c_str(), row.name);
        EXPECT_EQ(level.m_name.m_nLength, static_cast<int>(std::strlen(row.name)));
        // ASSERT, because the loops below index the level by the table's dimensions.
        ASSERT_EQ(level.m_nWidth, row.cols);
        ASSERT_EQ(level.m_nHeight, row.rows);
        EXPECT_EQ(level.m_nTileWidth, 10);
        EXPECT_EQ(level.m_nTileHeight, 10);

        const std::string map = row.map;
        // Each row takes cols + 1 characters with its slash, and the last has none: Classic 15
        // needs 4 * 5 - 1 = 19.
        ASSERT_EQ(map.size(), static_cast<size_t>(row.rows * (row.cols + 1) - 1));
        int tiles = 0;
        for (int r = 0; r < row.rows; ++r)
            for (int c = 0; c < row.cols; ++c) {
                // Skips the slashes: column 3 of row 3 in Classic 15 is at 3 * 5 + 3 = 18, the
                // final H.
                const char want = map[r * (row.cols + 1) + c];
                EXPECT_EQ(level[r][c], KindOf(want)) << "cell (" << r << "," << c << ")";
                tiles += level[r][c] == CELL_TILE;
            }
        // The count comes from the level's cells and is checked against a number typed separately
        // from the map.
        EXPECT_EQ(tiles, row.tiles);
    }
}

TEST(LevelCatalogueTest, ResizingToTheSameCountKeepsEveryRecord)
{
    CFlatArray<CLevel> levels;
    BuildLevelCatalogue(levels);
    // Both the records and the cells inside one of them must stay at the same address, so a resize
    // to the current count may not rebuild anything.
    const CLevel* records = levels.m_pData;
    const int* cells = levels[12].m_storage.m_pData;
    levels.Resize(16);
    EXPECT_EQ(levels.m_pData, records);
    EXPECT_EQ(levels[12].m_storage.m_pData, cells);
    EXPECT_STREQ(levels[12].m_name.c_str(), "?");
    levels.Resize(0);
    EXPECT_EQ(levels.m_pData, nullptr);
    EXPECT_EQ(levels.m_nCount, 0);
}

TEST(LevelCatalogueTest, RebuildingGivesTheSameCatalogue)
{
    CFlatArray<CLevel> levels;
    BuildLevelCatalogue(levels);
    // The indices are level, row and column; this spoils the first cell of Classic 15 so that the
    // second build has something to restore.
    levels[0][0][0] = CELL_WALL;
    levels[0].m_nTileWidth = 50;
    BuildLevelCatalogue(levels);
    EXPECT_EQ(levels[0][0][0], CELL_TILE);
    EXPECT_EQ(levels[0][3][3], CELL_HOLE);
}

TEST(LevelTest, NewLevelIsEmptyAndTenByTen)
{
    CLevel level;
    EXPECT_EQ(level.m_nWidth, 0);
    EXPECT_EQ(level.m_nHeight, 0);
    EXPECT_EQ(level.m_storage.m_pData, nullptr);
    EXPECT_EQ(level.m_nTileWidth, 10);
    EXPECT_EQ(level.m_nTileHeight, 10);
    // An unset name must still give a valid empty string, because EXPECT_STREQ treats a null
    // pointer as different from "".
    EXPECT_STREQ(level.m_name.c_str(), "");
}

}  // namespace
