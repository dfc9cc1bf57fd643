#include "imaging/kernel_filter.h"

#include <algorithm>
#include <utility>

#include "imaging/vector_clones.h"

CKernelFilter::CKernelFilter() : CFieldFilter(FILTER_WRAP)
{
    m_inputs.Assign(1, nullptr);
    m_name.Set("Filter 3x3");
}

double CKernelFilter::Value(int col, int row)
{
    const CFilterField& field = Field();
    double sum = 0.0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc)
            sum += m_kernel[(dr + 1) * 3 + (dc + 1)] * field[row + dr][col + dc];
    }
    return sum;
}

namespace {

// One interior row from N weighted source rows, each cell summing its terms
// in the order given, starting from +0.0.
template <int N>
IMAGING_VECTOR_CLONES void SumRow(const float* const* rows, const double* weights, float* out, int first,
                                  int last)
{
    for (int col = first; col < last; ++col) {
        double sum = 0.0;
        for (int t = 0; t < N; ++t)
            sum += weights[t] * rows[t][col];
        out[col] = static_cast<float>(sum);
    }
}

using SumRowFn = void (*)(const float* const*, const double*, float*, int, int);
const SumRowFn kSumRow[10] = {SumRow<0>, SumRow<1>, SumRow<2>, SumRow<3>, SumRow<4>,
                              SumRow<5>, SumRow<6>, SumRow<7>, SumRow<8>, SumRow<9>};

}  // namespace

// Value for a whole interior row at once, with the terms of the cell's
// neighbours as shifted row pointers so the cells vectorise.  Each cell
// still adds its terms in kernel order starting from +0.0.  A zero weight is
// left out: with finite cells its term is a signed zero, and adding a zero
// to a sum that started at +0.0 never changes it (that sum is never -0.0),
// so the result is bit for bit Value's.
void CKernelFilter::ComputeRow(const CFilterField& field, int row, float* out)
{
    const float* rows[9];
    double weights[9];
    int terms = 0;
    for (int k = 0; k < 9; ++k) {
        if (m_kernel[k] == 0.0)
            continue;
        rows[terms] = field[row + k / 3 - 1] + (k % 3 - 1);
        weights[terms++] = m_kernel[k];
    }
    kSumRow[terms](rows, weights, out, 1, field.m_nWidth - 1);
}

void CKernelFilter::Apply()
{
    // The pass needs distinct first and last interior rows; callers check
    // CanApply, and a field that fails it is left alone rather than overrun.
    if (!CanApply())
        return;
    CFilterField& field = Field();
    const int w = field.m_nWidth;
    const int h = field.m_nHeight;
    // A field sized without its line buffers gets them here rather than
    // having rows written past their end.
    for (int i = 0; i < 2; ++i) {
        if (field.m_lines[i].m_nCount < w)
            field.m_lines[i].Resize(w);
    }

    float* done = field.m_lines[0].m_pData;
    float* next = field.m_lines[1].m_pData;
    const auto writeBack = [&](const float* line, int row) {
        std::copy(line + 1, line + w - 1, field[row] + 1);
    };
    ComputeRow(field, 1, done);
    for (int row = 2; row <= h - 3; ++row) {
        ComputeRow(field, row, next);
        writeBack(done, row - 1);
        std::swap(done, next);
    }
    ComputeRow(field, h - 2, next);
    writeBack(done, h - 3);
    writeBack(next, h - 2);

    if (m_flags & FILTER_WRAP)
        WrapBorder(field);
}
