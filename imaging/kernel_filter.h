#pragma once

#include "imaging/filter.h"

// A 3 x 3 weighted sum over every interior cell, worked in place.
class CKernelFilter final : public CFieldFilter
{
public:
    // Row by row: top-left, top, top-right, left, centre, right,
    // bottom-left, bottom, bottom-right.  Not mirrored.
    double m_kernel[9] = {0.0, 0.1, 0.0, 0.1, 0.7, 0.1, 0.0, 0.1, 0.0};

    CKernelFilter();

    // Every interior cell becomes Value of the field as it was before the
    // pass.  Two line buffers carry the new rows: a row is written back only
    // once the row below it has been computed, so no second field is needed.
    void Apply() override;

    // The weighted sum, in kernel order, of the cell and its eight neighbours.
    double Value(int col, int row);

private:
    void ComputeRow(const CFilterField& field, int row, float* out);
};
