#pragma once

#include "platform/types.h"

// For programs that drive the game's windows without a screen of their own
// (tests, benchmarks): sets up the toolkit on its offscreen platform, unless
// QT_QPA_PLATFORM names another, keeps it running when windows close, and
// calls run with the arguments the toolkit left.  Returns run's result.
int RunHeadless(int argc, char** argv, int (*run)(int argc, char** argv));

// Between tests: destroys every window still open and gives the framework
// a fresh start (no capture, hooks, queued paints or cached texts; the
// clock is the real one until UseTestClock).
void StartFreshLayer();

// Paints the game's windows have received so far; every Redraw shows its
// picture through one, so a difference counts the frames shown.
long GetPaintCount();

// Tests drive the time of the windows' timers and of Sleep: after
// UseTestClock (called before any timer is set) that clock stands still but
// for AdvanceTestClock and Sleep, which move it on.  A timer whose period
// has run out then has one tick waiting, as after a handler that blocked
// that long: PeekMessage takes it, or the message loop delivers it
// (PumpWaitingMessages).
void UseTestClock();
void AdvanceTestClock(DWORD dwMilliseconds);
