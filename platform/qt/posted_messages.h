#pragma once

// Platform-private: a window's own queue of posted messages, a part of its
// handle.  message_queue.cpp alone works on it.

#include <deque>

#include "platform/messages.h"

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
