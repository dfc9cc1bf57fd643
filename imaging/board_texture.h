#pragma once

#include "imaging/filter_field.h"
#include "raster/image.h"

// Makes a fresh seamless texture: noise over the whole field, 20 smoothing
// passes, 10 passes smearing it along a random diagonal, then a random
// colouring ("Linear" ramp or "Grad" relief) of the interior into texture.
// Takes one draw per field cell plus eight (5092 for the 82 x 62 field).
void MakeBoardTexture(CFilterField& field, CImage& texture);
