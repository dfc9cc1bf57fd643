#include "platform/pause.h"

#include <chrono>
#include <thread>

namespace {
CSleepHook& Hook()
{
    static CSleepHook hook;
    return hook;
}
} // namespace

void Sleep(DWORD dwMilliseconds)
{
    if (Hook()) {
        Hook()(dwMilliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

void SetSleepHook(CSleepHook hook)
{
    Hook() = std::move(hook);
}
