#pragma once

// Platform-private: a window's timers (SetTimer, KillTimer) and the clock
// they and the pause read.  Lives in window_timers.cpp.

#include <chrono>
#include <memory>
#include <vector>

#include <QObject>

#include "platform/messages.h"

// The one clock of the timers and of Sleep: the steady clock, or the tests'
// own once UseTestClock (headless.h) has stopped it.
using CTimerClock = std::chrono::steady_clock;
CTimerClock::time_point TimerClockNow();
// Lets d pass: sleeps, or moves the tests' clock on by d.
void PassTimerClock(CTimerClock::duration d);

// Takes Qt's timer events for one timer of a window and delivers them as
// WM_TIMER, with no QTimer and no signal in between: a tick runs fewer
// instructions.
class CTimerHost : public QObject
{
public:
    CTimerHost(CWindowHandle* h, UINT_PTR nId);
    // (Re)starts the period from now.
    void Start(int nPeriodMs);
    void Stop();
    // On the tests' clock, which starts no Qt timer of its own: the period
    // has run out, and the next turn of the loop delivers one tick.
    void Wake();

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    CWindowHandle* m_pHandle;
    UINT_PTR m_nId;
    int m_nQtTimer = 0;
};

struct CTimerSlot
{
    UINT_PTR nId = 0;
    int nPeriodMs = 0;
    CTimerHost* pHost = nullptr;
    CTimerClock::time_point due;

    ~CTimerSlot();
};

struct CWindowTimers
{
    std::vector<std::unique_ptr<CTimerSlot>> timers;
};

// A timer of h whose period has run out has a tick waiting, exactly as if it
// were queued: fills *pMsg (if given) with it and, when bRemove, takes it,
// which starts a fresh period.  False when no tick is due.
bool TakeDueTimerTick(CWindowHandle* h, MSG* pMsg, bool bRemove);
