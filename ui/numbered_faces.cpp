/*
 * Hands the face painter the surface's pixels and a callback that centres each number in its
 * tile-sized cell through the surface's DC, so both write to the same bitmap.
 */
#include "ui/numbered_faces.h"

#include "imaging/face_grid.h"
#include "ui/dib_view.h"

void PaintNumberedFaces(CDibSurface& surface, int cols, int rows, int tileWidth, int tileHeight)
{
    CDC& dc = surface.m_dc;
    PaintFaceGrid(surface.m_pixels, cols, rows, tileWidth, tileHeight,
                  [&dc, tileWidth, tileHeight](int number, int x, int y) {
                      CString text;
                      text.Format("%d", number);
                      CRect cell(x, y, x + tileWidth, y + tileHeight);
                      dc.DrawText(text, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                  });
}
