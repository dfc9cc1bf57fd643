/*
 * Checks a resting board against its layout and puts the first broken rule into words. Readiness
 * and a finished slide come first, then the cells, and the picture only if the cells hold. That
 * order matters, because the expected picture is drawn from the cells themselves, so wrong cells
 * would make the comparison meaningless.
 */
#include "board_invariants.h"

#include <cstring>
#include <sstream>
#include <vector>

namespace {

std::string At(const char* rule, int col, int row)
{
    std::ostringstream text;
    text << rule << " at column " << col << ", row " << row;
    return text.str();
}

std::string CheckCells(const CBoard& board, const CLevel& level)
{
    // The shape is compared before anything else because the loops below index both grids with the
    // layout's sizes.
    const int cols = level.m_nWidth, rows = level.m_nHeight;
    if (board.m_tiles.m_nWidth != cols || board.m_tiles.m_nHeight != rows)
        return "the grid does not have the layout's shape";
    std::vector<bool> seen(static_cast<size_t>(cols * rows), false);
    int holes = 0, layoutHoles = 0;
    bool allHome = true;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const CTile& cell = board.m_tiles[row][col];
            // Homes are numbered row by row: in a grid 4 wide, column 1 of row 2 is 2 * 4 + 1 = 9.
            const int index = row * cols + col;
            if (cell.m_nX != col * board.m_nTileWidth || cell.m_nY != row * board.m_nTileHeight)
                return At("a cell left its grid place", col, row);
            // The range is tested before the value indexes seen. As many homes as cells, all in
            // range and none repeated, leave no index missing.
            if (cell.m_nHome < 0 || cell.m_nHome >= cols * rows || seen[cell.m_nHome])
                return At("the home indices are not a permutation", col, row);
            seen[cell.m_nHome] = true;
            // Holes are exempt, so two holes that have traded homes don't stop a board from
            // counting as solved.
            allHome = allHome && (cell.m_nFlags & TILE_HOLE || cell.m_nHome == index);
            holes += (cell.m_nFlags & TILE_HOLE) != 0;
            layoutHoles += level[row][col] == CELL_HOLE;
            // Walls never move, so a wall always sits on its home cell.
            const bool wall = level[row][col] == CELL_WALL;
            // Comparing in both directions catches a wall turned into a tile as well as a tile
            // turned into a wall.
            const bool looksLikeWall = !(cell.m_nFlags & (TILE_HOLE | TILE_MOVABLE));
            if (wall != looksLikeWall || (wall && cell.m_nHome != index))
                return At("a wall is not on its home cell", col, row);
        }
    if (holes != layoutHoles)
        return "the board has " + std::to_string(holes) + " holes, the layout " +
               std::to_string(layoutHoles);
    if (board.IsSolved() != allHome)
        return "IsSolved disagrees with the home indices";
    return {};
}

std::string CheckPicture(const CBoard& board)
{
    const CMatrixView<CColor>& picture = *board.m_pPicture;
    if (picture.m_nWidth != board.m_tiles.m_nWidth * board.m_nTileWidth ||
        picture.m_nHeight != board.m_tiles.m_nHeight * board.m_nTileHeight)
        return "the picture is not the size of the grid's cells";
    CMatrix<CColor> expected;
    expected.Resize(picture.m_nWidth, picture.m_nHeight);
    for (int row = 0; row < board.m_tiles.m_nHeight; ++row)
        for (int col = 0; col < board.m_tiles.m_nWidth; ++col)
            board.m_tiles[row][col].Draw(expected, board.m_nTileWidth, board.m_nTileHeight,
                                         board.m_background);
    // Rows here are pixel rows, so the number reported is not a row of cells.
    for (int y = 0; y < picture.m_nHeight; ++y)
        if (std::memcmp(picture[y], expected[y], sizeof(CColor) * picture.m_nWidth) != 0)
            return "the picture differs from the cells at rest in row " + std::to_string(y);
    return {};
}

}  // namespace

std::string CheckBoardAtRest(const CBoard& board, const CLevel& level)
{
    if (!board.IsReady())
        return "the board is not ready";
    if (board.m_nSlideSteps != 0)
        return "a slide is still running";
    std::string broken = CheckCells(board, level);
    return broken.empty() ? CheckPicture(board) : broken;
}
