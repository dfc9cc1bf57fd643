#pragma once

// Platform-private: the windows' queues of posted messages (each window's
// own is posted_messages.h), and the Qt event that wakes a window to take
// the oldest, for the client widget that receives it.

#include "platform/types.h"

class QEvent;

bool IsWakeEvent(const QEvent* e);
void DeliverOnePosted(CWindowHandle* h);
// After the pause: wakes the windows for the messages it held back.
void WakeForWaitingMessages();
// Whether any window has a message posted or held that waits.
bool AnyMessageWaiting();
