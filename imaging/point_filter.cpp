/*
 * Combines a computed value into every cell in place, then rebuilds the ring from the interior if
 * FILTER_WRAP is set.
 */
#include "imaging/point_filter.h"

#include "raster/vex_rand.h"

CPointFilter::CPointFilter() : CFieldFilter(FILTER_WRAP)
{
    m_inputs.Assign(1, nullptr);
}

namespace {

float Combine(int flags, float cell, double value)
{
    // The order decides when several bits are set: add with multiply only adds.
    if (flags & FILTER_ADD)
        return static_cast<float>(cell + value);
    if (flags & FILTER_SUB)
        return static_cast<float>(cell - value);
    if (flags & FILTER_MUL)
        return static_cast<float>(cell * value);
    if (flags & FILTER_DIV)
        return value == 0.0 ? cell : static_cast<float>(cell / value);
    return static_cast<float>(value);
}

}  // namespace

void CPointFilter::Apply()
{
    if (!HasField())
        return;
    CFilterField& field = Field();
    // Ring cells take a Value too, so noise spends draws on them even though the wrap then
    // overwrites them.
    for (int row = 0; row < field.m_nHeight; ++row) {
        float* cells = field[row];
        for (int col = 0; col < field.m_nWidth; ++col)
            cells[col] = Combine(m_flags, cells[col], Value(col, row));
    }
    if (m_flags & FILTER_WRAP)
        WrapBorder(field);
}

CRandomFilter::CRandomFilter()
{
    m_amount = 1.0f;
    m_name.Set("Random");
}

double CRandomFilter::Value(int, int)
{
    // A draw with remainder 1500 gives 500 * 0.001 = 0.5 times m_amount.
    return (VexRand() % 2001 - 1000) * 0.001 * m_amount;
}
