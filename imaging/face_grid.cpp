/*
 * Paints cells one at a time through one shared image, so each cushion must be blitted before the
 * next overwrites it.
 */
#include "imaging/face_grid.h"

#include "imaging/bulged_face.h"

void PaintFaceGrid(CMatrixView<CColor>& picture, int cols, int rows, int tileWidth, int tileHeight,
                   const std::function<void(int number, int x, int y)>& onCell)
{
    g_faceImage.Resize(tileWidth, tileHeight);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int x = col * tileWidth;
            const int y = row * tileHeight;
            RenderBulgedFace(g_faceImage);
            picture.Blit(g_faceImage, x, y, tileWidth, tileHeight, 0, 0);
            // With 4 columns, row 1 and column 2 give number 7.
            if (onCell)
                onCell(row * cols + col + 1, x, y);
        }
    }
}
