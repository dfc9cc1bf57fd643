#include "platform/pause.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include <QCoreApplication>

#include "platform/delivery.h"
#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/message_queue.h"
#include "platform/qt_window.h"
#include "platform/window_timers.h"

namespace {
struct CPauseHook
{
    CSleepHook hook;
};

CSleepHook& Hook()
{
    return Layer().Part<CPauseHook>(CLayerPart::SleepHook).hook;
}
} // namespace

void Sleep(DWORD dwMilliseconds)
{
    if (Hook()) {
        Hook()(dwMilliseconds);
        return;
    }
    const auto end = TimerClockNow() + std::chrono::milliseconds(dwMilliseconds);
    // The game waits anyway: the whole pages that the work before the pause
    // freed go back to the system, inside the pause and not after it.
    malloc_trim(0);
    if (!QCoreApplication::instance()) {
        PassTimerClock(end - TimerClockNow());
        return;
    }
    // A window manager carries out moves and resizes in its own time and
    // may uncover a window (a menu just closed) while the game waits: such
    // windows are painted again from what was last drawn.  Nothing else is
    // handled: input, ticks and every other message wait for the pause's end.
    // What the game placed before the pause is on the screen during it.
    SettleHostWindow();
    SetPaused(true);
    for (auto now = TimerClockNow(); now < end; now = TimerClockNow()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
        PassTimerClock(std::min<CTimerClock::duration>(end - TimerClockNow(), std::chrono::milliseconds(10)));
    }
    SetPaused(false);
    WakeForWaitingMessages();
}

void SetSleepHook(CSleepHook hook)
{
    Hook() = std::move(hook);
}
