#pragma once

// Platform-private: the Qt widgets that carry a window (widgets.h), and the
// frame a top-level one draws around its client area.

#include <QPointer>

#include "platform/types.h"
#include "platform/widgets.h"

struct CWindowWidgets
{
    QPointer<CFrameWidget> frame;         // top-level windows only
    QPointer<CClientWidget> client;
    CRect insets;                         // frame widths: left, top, right, bottom

    // The top-level widget of a top-level window, the client of a child.
    QWidget* OuterWidget() const
    {
        if (frame)
            return frame.data();
        return client.data();
    }
};
