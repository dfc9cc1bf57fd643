#pragma once

#include "raster/image.h"

// The one face image, sized to a tile by level selection.
extern CImage g_faceImage;

// Renders a lit cushion in a random colour over every pixel of image;
// always takes exactly eight draws of VexRand, also for an empty image.
void RenderBulgedFace(CImage& image);
