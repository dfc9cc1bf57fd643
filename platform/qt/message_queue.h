#pragma once

// Platform-private: a window's own queue of posted messages, and the Qt
// event that wakes the window to take the oldest (message_queue.cpp), for
// the client widget that receives it.

#include <deque>

#include "platform/messages.h"

class QEvent;

struct CPostedMessages
{
    std::deque<MSG> posted;
};

bool IsWakeEvent(const QEvent* e);
void DeliverOnePosted(CWindowHandle* h);
void PostToWindow(CWindowHandle* h, const MSG& msg);
// After the pause: wakes the windows for the messages it held back.
void WakeForWaitingMessages();
