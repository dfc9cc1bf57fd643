#pragma once

#include "raster/flat_array.h"
#include "raster/image.h"
#include "raster/matrix.h"

// The single-precision field every texture filter works on, with five line
// buffers as long as a row (the kernel pass uses the first two).
class CFilterField : public CMatrix<float>
{
public:
    enum { kLineBuffers = 5 };
    CFlatArray<float> m_lines[kLineBuffers];

    ~CFilterField() override = default;
};

// Shared by every board build for the whole run: an 82 x 62 field (80 x 60
// interior plus a wrap-around ring) and the 80 x 60 texture made from it.
extern CFilterField g_workField;
extern CImage g_texture;
