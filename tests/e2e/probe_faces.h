// Whether the game's board shows tile faces: the test behind wait-pixel.
#pragma once

#include "probe_display.h"

#include <vector>

// Tiles 1 and 2 of the solved board, left of their numbers and below their
// highlights; the board's 1-pixel border still leaves both on the faces.
std::vector<CRegion> DefaultFaceRegions();

bool IsFacePixel(int r, int g, int b);

// True when at least 90 % of the pixels of every region look like a face.
bool RegionsShowFaces(const CProbe& probe, Window w, const std::vector<CRegion>& regions);
