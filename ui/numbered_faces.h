#pragma once

class CDibSurface;

// Gives every cell of a cols x rows board, walls and holes included, a fresh
// cushion and its number in black, cell by cell.  The build later marks
// exactly those black glyphs into the board background, so a hole shows its
// own number in grey.
void PaintNumberedFaces(CDibSurface& surface, int cols, int rows, int tileWidth, int tileHeight);
