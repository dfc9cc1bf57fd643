#pragma once

#include "imaging/filter.h"

// Computes one value per cell, ring included, and combines it into the cell
// by the first of the add, subtract, multiply and divide bits that is set
// (plain assignment when none is).
class CPointFilter : public CFieldFilter
{
public:
    CPointFilter();
    void Apply() override;
    virtual double Value(int col, int row) = 0;
};

// White noise from -m_amount to +m_amount in steps of a thousandth of it:
// one draw per cell in row-by-row order, whatever the coordinates.
class CRandomFilter final : public CPointFilter
{
public:
    CRandomFilter();
    double Value(int col, int row) override;
};
