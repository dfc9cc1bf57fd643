#include "platform/screen_settle.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Longer than a software-rendering compositor takes for a frame, so that
// the first showing anew lands after the frame that missed the last
// repaint; the second covers a compositor slowed down by a busy machine.
constexpr int kFirstSettleMs = 250;
constexpr int kSecondSettleMs = 1000;

const char* const kTimerName = "vexmo-screen-settle";

void ShowAnew(QWidget* window)
{
    QBackingStore* store = window->backingStore();
    QWindow* native = window->windowHandle();
    if (store && native && native->isExposed())
        store->flush(QRegion(QRect(QPoint(0, 0), window->size())), native);
}

} // namespace

void SettleOnScreen(QWidget* window)
{
    // The race is one of X11 compositors; elsewhere nothing is shown anew.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* timer = window->findChild<QTimer*>(QLatin1String(kTimerName), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(window);
        timer->setObjectName(QLatin1String(kTimerName));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, window, [window, timer] {
            ShowAnew(window);
            // The second showing follows the first once; a repaint starts over.
            if (timer->property("second").toBool())
                return;
            timer->setProperty("second", true);
            timer->start(kSecondSettleMs - kFirstSettleMs);
        });
    }
    timer->setProperty("second", false);
    timer->start(kFirstSettleMs);
}
