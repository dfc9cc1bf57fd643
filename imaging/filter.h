#pragma once

#include "imaging/filter_field.h"
#include "raster/name_text.h"
#include "raster/flat_array.h"

enum : int {
    FILTER_WRAP = 1,  // refresh the border ring after every pass
    FILTER_ADD = 2,   // point filters: cell + value
    FILTER_SUB = 4,   // cell - value
    FILTER_MUL = 8,   // cell * value
    FILTER_DIV = 16,  // cell / value, a zero value leaves the cell alone
};

// Root of the texture filters.  The inputs are fields the filter works on
// but does not own.
class CFilter
{
public:
    int m_flags = 0;
    CNameText m_name;
    float m_amount = 0.0f;
    CFlatArray<CFilterField*> m_inputs;

    explicit CFilter(int flags = 0) : m_flags(flags) {}
    virtual ~CFilter() = default;
    CFilter(const CFilter&) = delete;
    CFilter& operator=(const CFilter&) = delete;

    // Every input set and the first one at least 5 x 5, which the kernel pass
    // needs for its first and last interior rows to differ.
    bool CanApply() const;

protected:
    CFilterField& Field() const { return *m_inputs[0]; }
    bool HasField() const { return m_inputs.m_nCount > 0 && m_inputs[0]; }
};

// A filter that rewrites its first input in place.
class CFieldFilter : public CFilter
{
public:
    explicit CFieldFilter(int flags) : CFilter(flags) {}
    virtual void Apply() = 0;
};

// Copies into the border ring the interior cells that would neighbour it if
// the interior were wrapped round as a torus, so the interior repeats without
// a seam.  A field without an interior is left alone.
void WrapBorder(CMatrixView<float>& field);
