#pragma once

// Platform-private: the windows' timers (each window's own are
// timer_slots.h) and the clock they and the pause read.

#include <chrono>

#include "platform/messages.h"

// The one clock of the timers and of Sleep: the steady clock, or the tests'
// own once UseTestClock (headless.h) has stopped it.
using CTimerClock = std::chrono::steady_clock;
CTimerClock::time_point TimerClockNow();
// Lets d pass: sleeps, or moves the tests' clock on by d.
void PassTimerClock(CTimerClock::duration d);

// A timer of h whose period has run out has a tick waiting, exactly as if it
// were queued: fills *pMsg (if given) with it and, when bRemove, takes it,
// which starts a fresh period.  False when no tick is due.
bool TakeDueTimerTick(CWindowHandle* h, MSG* pMsg, bool bRemove);
