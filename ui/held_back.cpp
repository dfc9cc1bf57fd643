/*
 * Judges each axis alone once the sizes agree: with an earlier x of -5, a push of 3 gives 0 but a
 * push of -2 stays -2.
 */
#include "ui/held_back.h"

namespace {

int AxisShift(int push, int earlier)
{
    if ((push > 0 && earlier < 0) || (push < 0 && earlier > 0))
        return 0;
    return push;
}

} // namespace

CPoint HeldBackShift(const CRect& target, const CRect& actual, const CPoint& earlier)
{
    if (actual.Width() != target.Width() || actual.Height() != target.Height())
        return CPoint();
    return CPoint(AxisShift(actual.left - target.left, earlier.x), AxisShift(actual.top - target.top, earlier.y));
}
