#pragma once

#include <functional>

#include "raster/color.h"
#include "raster/matrix.h"

// Paints a fresh cushion into each of the cols x rows cells of tileWidth x
// tileHeight pixels, row by row from picture's top-left corner, through
// g_faceImage, which it sizes to the tile.  After each cell, onCell (if any)
// gets the cell's number, counted from 1 row by row, and its top-left corner,
// and draws on the cell before the next cushion is made.
void PaintFaceGrid(CMatrixView<CColor>& picture, int cols, int rows, int tileWidth, int tileHeight,
                   const std::function<void(int number, int x, int y)>& onCell = {});
