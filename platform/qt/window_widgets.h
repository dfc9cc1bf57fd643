#pragma once

// Platform-private: the Qt widgets that carry a window, and the frame a
// top-level one draws around its client area.  Lives in widgets.cpp.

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
