#pragma once

#include "platform/types.h"

// A window manager may keep a window from where the program moved it (xfwm4
// keeps part of every window on the screen).  When it holds a window of the
// cluster at 'actual' instead of 'target', the cluster can move by the
// difference, and the window then stands where it belongs.  Returns that
// move, or nothing along an axis where it would undo an earlier one of the
// same settling ('earlier', their sum): a cluster that cannot fit is left as
// it is rather than moved to and fro.  A window of another size was not held
// back but changed (a tiling window manager's minimum size): nothing.
CPoint HeldBackShift(const CRect& target, const CRect& actual, const CPoint& earlier);
