#pragma once

#include <cstdint>

// Draws the game's icon, size x size pixels of 0xAARRGGBB, row by row: a
// small board with three lit cushions and one empty cell.
void DrawGameIcon(std::uint32_t* pixels, int size);
