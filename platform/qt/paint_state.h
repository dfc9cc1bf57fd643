#pragma once

// Platform-private: what the paint a window is about to get is for.  Set by
// the DCs (dc.cpp), read by the client widget's paint (widgets.cpp).

#include <QRect>

struct CPaintState
{
    bool bPresentOnly = false;            // a paint that only shows the screen image
    QRect presentRect;                    // ... of this part of it
    QRect paintRect;                      // what BeginPaint hands out
};
