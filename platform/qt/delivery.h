#pragma once

// Platform-private: the one road of every message a window handles
// (delivery.cpp), and the pause that holds all but paints back.

#include "platform/types.h"

// Message delivery: every message a window handles passes through here.
LRESULT DeliverMessage(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam);
// True while a message handler runs (nested sends included).
bool IsHandlingMessage();

// True during Sleep: only paints are handled, every other message waits in
// its window's queue; WakeForWaitingMessages delivers them afterwards.
bool IsPaused();
void SetPaused(bool bPaused);
