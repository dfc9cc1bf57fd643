#pragma once

// Platform-private: the Qt widgets that carry a window, and the frame a
// top-level one draws around its client area.  They are widgets.h's
// classes; the handle keeps them as plain widgets, since all it asks of them
// is what every widget answers, and widgets.h, which calls into the whole
// layer, stays out of what the handle is made of.

#include <QPointer>
#include <QWidget>

#include "platform/types.h"

struct CWindowWidgets
{
    QPointer<QWidget> frame;              // a CFrameWidget, top-level windows only
    QPointer<QWidget> client;             // a CClientWidget
    CRect insets;                         // frame widths: left, top, right, bottom

    // The top-level widget of a top-level window, the client of a child.
    QWidget* OuterWidget() const
    {
        if (frame)
            return frame.data();
        return client.data();
    }
    // The client area's size, or an invalid size while it has none.
    QSize ClientSize() const { return client ? client->size() : QSize(); }
};
