#include "platform/pause.h"

#include <malloc.h>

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
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    // The game waits anyway: the whole pages that the work before the pause
    // freed go back to the system, inside the pause and not after it.
    malloc_trim(0);
    std::this_thread::sleep_until(end);
}

void SetSleepHook(CSleepHook hook)
{
    Hook() = std::move(hook);
}
