#pragma once

#include <functional>

#include "platform/types.h"

// Blocks the calling thread.  Only paints are handled meanwhile, so what the
// windows show stays as it was last drawn, also where a window manager
// resizes, moves or uncovers a window during the pause; input, ticks and
// every other message wait for the pause's end.
void Sleep(DWORD dwMilliseconds);

// Tests skip the pause: while a hook is set, Sleep calls it instead of
// waiting.  An empty hook restores the real pause.
using CSleepHook = std::function<void(DWORD dwMilliseconds)>;
void SetSleepHook(CSleepHook hook);
