/*
 * Compares a resting board with its layout and with a picture kept from its solved state, and
 * returns the first broken rule as text, empty when all hold. Cells are checked first, then the
 * pixels, then the solved verdict; a failure ends the run, because the pixel comparisons read rows
 * without bounds tests and rely on the sizes checked before them. The solved picture must be taken
 * while the board still stands as built.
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
    const int cols = level.m_nWidth, rows = level.m_nHeight;
    if (board.m_tiles.m_nWidth != cols || board.m_tiles.m_nHeight != rows)
        return "the grid does not have the layout's shape";
    std::vector<bool> seen(static_cast<size_t>(cols * rows), false);
    int holes = 0, layoutHoles = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const CTile& cell = board.m_tiles[row][col];
            const int index = row * cols + col;
            // Swapping trades content but not position, so each place keeps its own coordinates:
            // with 50 x 40 cells, column 2, row 1 stays at (100, 40).
            if (cell.m_nX != col * board.m_nTileWidth || cell.m_nY != row * board.m_nTileHeight)
                return At("a cell left its grid place", col, row);
            // The range tests come first so that a bad index never reaches seen. With as many
            // cells as indices, no repeat also means no gap.
            if (cell.m_nHome < 0 || cell.m_nHome >= cols * rows || seen[cell.m_nHome])
                return At("the home indices are not a permutation", col, row);
            seen[cell.m_nHome] = true;
            holes += (cell.m_nFlags & TILE_HOLE) != 0;
            layoutHoles += level[row][col] == CELL_HOLE;
            // Walls never move, so a wall always sits on its home cell.
            const bool wall = level[row][col] == CELL_WALL;
            // Neither hole nor movable counts as a wall, whatever TILE_SOLID says. The comparison
            // below works both ways: a wall that turned movable fails, and so does a tile that
            // lost its flag.
            const bool looksLikeWall = !(cell.m_nFlags & (TILE_HOLE | TILE_MOVABLE));
            if (wall != looksLikeWall || (wall && cell.m_nHome != index))
                return At("a wall is not on its home cell", col, row);
        }
    // Holes wander, so their number is compared with the layout, not their places.
    if (holes != layoutHoles)
        return "the board has " + std::to_string(holes) + " holes, the layout " +
               std::to_string(layoutHoles);
    return {};
}

// Clips nothing: both blocks must lie inside their matrices. The comparison is bytewise, so a
// differing pad byte counts as a difference too.
bool SameBlock(const CMatrixView<CColor>& a, int ax, int ay, const CMatrixView<CColor>& b, int bx, int by,
               int w, int h)
{
    for (int y = 0; y < h; ++y)
        if (std::memcmp(a[ay + y] + ax, b[by + y] + bx, sizeof(CColor) * w) != 0)
            return false;
    return true;
}

// The test's own model of a cell at rest: a hole shows the background's
// block at its place, any other cell its own face, copied pixel for pixel.
std::string CheckPicture(const CBoard& board)
{
    const CMatrixView<CColor>& picture = *board.m_pPicture;
    const int w = board.m_nTileWidth, h = board.m_nTileHeight;
    if (picture.m_nWidth != board.m_tiles.m_nWidth * w || picture.m_nHeight != board.m_tiles.m_nHeight * h)
        return "the picture is not the size of the grid's cells";
    if (board.m_background.m_nWidth != picture.m_nWidth || board.m_background.m_nHeight != picture.m_nHeight)
        return "the background is not the size of the picture";
    for (int row = 0; row < board.m_tiles.m_nHeight; ++row)
        for (int col = 0; col < board.m_tiles.m_nWidth; ++col) {
            const CTile& cell = board.m_tiles[row][col];
            const bool hole = (cell.m_nFlags & TILE_HOLE) != 0;
            // A smaller face would make SameBlock read past its rows. A hole's own image is not
            // read here, so its size is free.
            if (!hole && (cell.m_nWidth != w || cell.m_nHeight != h))
                return At("a face is not the size of a cell", col, row);
            const bool drawn = hole ? SameBlock(picture, col * w, row * h, board.m_background, col * w, row * h, w, h)
                                    : SameBlock(picture, col * w, row * h, cell, 0, 0, w, h);
            if (!drawn)
                return At(hole ? "the picture does not show the background in the hole"
                               : "the picture does not show the cell's face",
                          col, row);
        }
    return {};
}

// Solved is what the player sees: the picture exactly as it stood when the
// layout was built.
std::string CheckSolved(const CBoard& board, const CSolvedPicture& solved)
{
    const CMatrixView<CColor>& picture = *board.m_pPicture;
    if (solved.width != picture.m_nWidth || solved.height != picture.m_nHeight)
        return "the solved picture is not the size of the board's";
    bool same = true;
    for (int y = 0; y < picture.m_nHeight && same; ++y)
        same = std::memcmp(picture[y], &solved.pixels[static_cast<size_t>(y) * solved.width],
                           sizeof(CColor) * solved.width) == 0;
    if (board.IsSolved() != same)
        return same ? "IsSolved says no, but the board shows its solved picture"
                    : "IsSolved says yes, but the board does not show its solved picture";
    return {};
}

}  // namespace

CSolvedPicture TakeSolvedPicture(const CMatrixView<CColor>& picture)
{
    CSolvedPicture solved;
    solved.width = picture.m_nWidth;
    solved.height = picture.m_nHeight;
    // Rows are reached through their pointers and packed without gaps, so row y starts at y *
    // width, as CheckSolved expects.
    for (int y = 0; y < picture.m_nHeight; ++y)
        solved.pixels.insert(solved.pixels.end(), picture[y], picture[y] + picture.m_nWidth);
    return solved;
}

std::string CheckBoardAtRest(const CBoard& board, const CLevel& level, const CSolvedPicture& solved)
{
    if (!board.IsReady())
        return "the board is not ready";
    // Slide frames put a face between two grid places, where it matches no cell at rest.
    if (board.m_nSlideSteps != 0)
        return "a slide is still running";
    std::string broken = CheckCells(board, level);
    if (broken.empty())
        broken = CheckPicture(board);
    return broken.empty() ? CheckSolved(board, solved) : broken;
}
