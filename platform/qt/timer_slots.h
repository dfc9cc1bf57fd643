#pragma once

// Platform-private: a window's timers (SetTimer), a part of its handle.
// window_timers.cpp alone works on them, and defines the slot and, where
// the slot is complete, this class's constructor and destructor.

#include <memory>
#include <vector>

struct CTimerSlot;

class CWindowTimers
{
public:
    CWindowTimers();
    ~CWindowTimers();
    CWindowTimers(const CWindowTimers&) = delete;
    CWindowTimers& operator=(const CWindowTimers&) = delete;

    // The window is going: every timer stops.
    void StopTimers();

private:
    friend class CTimersOf; // window_timers.cpp
    std::vector<std::unique_ptr<CTimerSlot>> m_timers;
};
