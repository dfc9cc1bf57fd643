#pragma once

#include <string>

#include "puzzle/board.h"
#include "puzzle/level.h"

// What must hold of a board between moves, whatever the player did: the
// layout's holes and walls, a permutation of home indices, positions with
// their grid places, a picture of the grid's size that is exactly every cell
// drawn at rest, and an IsSolved that agrees with the homes.  Returns the
// first broken rule, empty when all hold.
std::string CheckBoardAtRest(const CBoard& board, const CLevel& level);
