#pragma once

// Platform-private: the Qt event that wakes a window to take the oldest
// message of its queue (message_queue.cpp), for the client widget that
// receives it.

class QEvent;
struct CWindowHandle;

bool IsWakeEvent(const QEvent* e);
void DeliverOnePosted(CWindowHandle* h);
