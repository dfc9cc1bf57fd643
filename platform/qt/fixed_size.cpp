#include <QGuiApplication>
#include <QWidget>

#include "platform/qt_window.h"
#include "platform/top_level.h"

void SetFrameGeometry(CWindowHandle* h, const QRect& rect)
{
    QWidget* frame = h->frame;
    const QSize size(std::max(rect.width(), 1), std::max(rect.height(), 1));
    // Only a window manager reads the limits; other platforms warn of them.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        frame->setGeometry(QRect(rect.topLeft(), size));
        return;
    }
    // Qt keeps a widget within its limits, so the old ones go first; the new
    // ones reach the window manager in the same size hints as the move.
    frame->setMinimumSize(0, 0);
    frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    frame->setGeometry(QRect(rect.topLeft(), size));
    frame->setFixedSize(size);
}
