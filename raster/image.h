#pragma once

#include "raster/color.h"
#include "raster/matrix.h"

// An owning pixel matrix; its pen is the current drawing colour.
class CImage : public CMatrix<CColor>
{
public:
    ~CImage() override = default;
};
