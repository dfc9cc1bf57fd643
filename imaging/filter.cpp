/*
 * Checks that a filter's inputs are usable and keeps a field's border ring in step with its
 * interior.
 */
#include "imaging/filter.h"

bool CFilter::CanApply() const
{
    if (m_inputs.m_nCount == 0)
        return false;
    // The null check comes before Field() dereferences the first input.
    for (int i = m_inputs.m_nCount - 1; i >= 0; --i) {
        if (!m_inputs[i])
            return false;
    }
    return Field().m_nWidth >= 5 && Field().m_nHeight >= 5;
}

void WrapBorder(CMatrixView<float>& m)
{
    const int w = m.m_nWidth;
    const int h = m.m_nHeight;
    if (w < 3 || h < 3)
        return;
    for (int r = 1; r <= h - 2; ++r) {
        m[r][0] = m[r][w - 2];
        m[r][w - 1] = m[r][1];
    }
    for (int c = 1; c <= w - 2; ++c) {
        m[0][c] = m[h - 2][c];
        m[h - 1][c] = m[1][c];
    }
    // Corners take the diagonally opposite interior cell.
    m[0][0] = m[h - 2][w - 2];
    m[0][w - 1] = m[h - 2][1];
    m[h - 1][0] = m[1][w - 2];
    m[h - 1][w - 1] = m[1][1];
}
