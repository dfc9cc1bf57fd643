#include <algorithm>
#include <chrono>
#include <thread>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/window_form.h"
#include "platform/x11_window.h"

// Two tiny windows asked at spots no window manager picks by itself, the
// second owned by the first as the game's panel and strips are: some
// compositors place the first window where it asks and every owned one at
// a spot of their own, or tile or centre them all.

namespace {

using Clock = std::chrono::steady_clock;

void PrepareProbe(QWidget& probe, const QPoint& at)
{
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setAttribute(Qt::WA_TransparentForMouseEvents);
    probe.setWindowOpacity(0.0);
    probe.setGeometry(QRect(at, QSize(2, 2)));
    probe.winId();
}

bool Exposed(const QWidget& probe)
{
    return probe.windowHandle() && probe.windowHandle()->isExposed();
}

bool StandsAt(const QWidget& probe, const QPoint& at)
{
    QPoint origin;
    return X11WindowOrigin(&probe, &origin) && origin == at;
}

} // namespace

bool WindowSystemHonoursPlacement()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    const QPoint first = area.topLeft() + QPoint(area.width() / 5 + 3, area.height() / 6 + 5);
    const QPoint second = first + QPoint(61, 37);
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWidget owned(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    PrepareProbe(owner, first);
    PrepareProbe(owned, second);
    owned.windowHandle()->setTransientParent(owner.windowHandle());
    owner.show();
    owned.show();
    // A window manager places a window before it is exposed, a compositor
    // of XWayland windows only just after: the answer is no as soon as a
    // probe stands elsewhere once exposed, yes when both still stand where
    // asked a moment later.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1500);
    Clock::time_point settled = deadline;
    bool honoured = false;
    while (Clock::now() < std::min(deadline, settled)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (Exposed(owner) && Exposed(owned)) {
            honoured = StandsAt(owner, first) && StandsAt(owned, second);
            if (!honoured)
                break;
            if (settled == deadline)
                settled = Clock::now() + std::chrono::milliseconds(100);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    owned.hide();
    owner.hide();
    return honoured;
}
