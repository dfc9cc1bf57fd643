#pragma once

#include "platform/headless.h"

// Counts the paints the windows receive while it lives: every redraw shows
// its picture through one, so a count proves the pictures were really shown.
class CPaintCount
{
public:
    int Paints() const { return static_cast<int>(GetPaintCount() - m_nStart); }

private:
    long m_nStart = GetPaintCount();
};
