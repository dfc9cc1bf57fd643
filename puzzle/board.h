#pragma once

#include "puzzle/level.h"
#include "raster/image.h"
#include "raster/tile.h"

// The game's rules and animation.  The board draws changed cells into a
// picture it is handed and never touches a window; its owner shows the
// picture after each change.
class CBoard
{
public:
    CMatrix<CTile> m_tiles;
    CImage m_background;
    CMatrixView<CColor>* m_pPicture = nullptr;
    int m_nSlideSteps = 0;
    int m_nMoves = 0;
    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    int m_nClickCol = 0;
    int m_nClickRow = 0;
    int m_nHoleCol = 0;
    int m_nHoleRow = 0;

    CBoard();
    ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    bool IsReady() const;
    // Lives in imaging/board_build.cpp, with the imaging that makes the
    // background (the folders' layout).
    int Build(const CLevel& level, CMatrixView<CColor>* picture, const CMatrixView<CColor>* faces);
    void DrawAll();
    void Click(int x, int y, bool animate);
    CVec2 FindHole(int col, int row) const;  // (column, row) of the hole, or the cell itself
    void SwapCells(int c1, int r1, int c2, int r2);
    void StepSlide();
    void Shuffle(int attempts);
    bool IsSolved() const;

private:
    void DrawCell(int col, int row);
    bool IsHole(int col, int row) const;  // false outside the grid
    bool FindFirstHole(int& col, int& row) const;  // reading order
};
