#pragma once

// Platform-private: the Qt widgets that carry a window, and how a top-level
// one stands towards the window manager.  Lives in widgets.cpp.

#include <QPointer>

#include "platform/types.h"

class CClientWidget;
class CFrameWidget;
class QWidget;

struct CWindowWidgets
{
    QPointer<CFrameWidget> frame;         // top-level windows only
    QPointer<CClientWidget> client;
    CRect insets;                         // frame widths: left, top, right, bottom

    QWidget* OuterWidget() const;
};
