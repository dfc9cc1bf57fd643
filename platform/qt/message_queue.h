#pragma once

// Platform-private: a window's own queue of posted messages, and the Qt
// event that wakes the window to take the oldest (message_queue.cpp), for
// the client widget that receives it.

#include <deque>

#include "platform/messages.h"

class QEvent;

class CPostedMessages
{
public:
    // A message held back by the pause: it waits, with no wake of its own,
    // for WakeForWaitingMessages.
    void Hold(const MSG& msg) { m_posted.push_back(msg); }
    // The window is going: nothing it was sent waits any more.
    void DropPosted() { m_posted.clear(); }

private:
    friend class CQueueOf; // message_queue.cpp
    std::deque<MSG> m_posted;
};

bool IsWakeEvent(const QEvent* e);
void DeliverOnePosted(CWindowHandle* h);
// After the pause: wakes the windows for the messages it held back.
void WakeForWaitingMessages();
// Whether any window has a message posted or held that waits.
bool AnyMessageWaiting();
