#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/cluster_scale.h"
#include "platform/qt_window.h"
#include "platform/top_level.h"
#include "platform/x11_geometry.h"

namespace {

bool g_bPlacing = false;

// Qt keeps a widget within its limits, so the old ones go first.
void ClearLimits(QWidget* frame)
{
    frame->setMinimumSize(0, 0);
    frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// A widget moves its window by handing over its own rectangle, by reference.
// Where the move takes the window to another screen, the toolkit (6.5 on)
// rescales the window's old place for the new screen in mid-move, and the
// widget's rectangle takes that on: the window would be sent to its old
// place rescaled, and then back to the old screen.  The window is given its
// place first from a copy; the widget then only takes note of it.
void PlaceWindowFirst(QWidget* frame, const QRect& rect)
{
    QWindow* window = frame->windowHandle();
    if (window && window->handle() && frame->isVisible())
        window->setGeometry(rect);
}

} // namespace

void SetFrameGeometry(CWindowHandle* h, const QRect& rect)
{
    QWidget* frame = h->frame;
    const QSize size(std::max(rect.width(), 1), std::max(rect.height(), 1));
    // Only a window manager reads the limits; other platforms warn of them.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        frame->setGeometry(QRect(rect.topLeft(), size));
        return;
    }
    // The new limits reach the window manager in the same size hints as the
    // move.
    g_bPlacing = true;
    ClearLimits(frame);
    PlaceWindowFirst(frame, QRect(rect.topLeft(), size));
    frame->setGeometry(QRect(rect.topLeft(), size));
    frame->setFixedSize(size);
    g_bPlacing = false;
}

void KeepSizeAcrossScreens(QWidget* frame)
{
    QWindow* window = frame->windowHandle();
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QPointer<QWidget> guard(frame);
    QObject::connect(window, &QWindow::screenChanged, frame, [guard] {
        if (g_bPlacing)
            return;
        // After the event at hand: the toolkit is still handling the change.
        QMetaObject::invokeMethod(
            guard,
            [guard] {
                QRect asked;
                if (!guard || !guard->windowHandle() || !X11LastRequest(guard, &asked))
                    return;
                const QSize size = NativeToLogical(asked, QPoint(), guard->windowHandle()->devicePixelRatio())
                                       .size()
                                       .expandedTo(QSize(1, 1));
                if (size != guard->size() || size != guard->minimumSize() || size != guard->maximumSize()) {
                    ClearLimits(guard);
                    guard->setFixedSize(size);
                }
            },
            Qt::QueuedConnection);
    });
}
