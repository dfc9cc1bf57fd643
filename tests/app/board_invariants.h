#pragma once

#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/level.h"

// The board's picture as it stood solved, in the two-second look at it
// after the layout was built: row after row.
struct CSolvedPicture
{
    int width = 0;
    int height = 0;
    std::vector<CColor> pixels;
};
CSolvedPicture TakeSolvedPicture(const CMatrixView<CColor>& picture);

// What must hold of a board between moves, whatever the player did, each
// held against what the board did not compute itself: the layout's holes
// and walls, a permutation of home indices, positions with their grid
// places, a picture of the grid's size in which every cell shows its own
// face (a hole the background at its place) as the test copies it, and an
// IsSolved that says yes exactly when the picture is the solved one.
// Returns the first broken rule, empty when all hold.
std::string CheckBoardAtRest(const CBoard& board, const CLevel& level, const CSolvedPicture& solved);
