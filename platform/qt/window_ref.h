#pragma once

#include <cstdint>

struct CWindowHandle;

// A window handle held across anything that may destroy windows (a message
// handler, a repaint, a nested loop).  It names the one window it was taken
// from: once that window is gone Get() is null, even when a new window has
// been given the same memory since.  Its functions live in
// window_registry.cpp, which keeps the serials.
class CWindowRef
{
public:
    CWindowRef() = default;
    explicit CWindowRef(CWindowHandle* h);

    CWindowHandle* Get() const;

private:
    CWindowHandle* m_pHandle = nullptr;
    std::uint64_t m_nSerial = 0;
};
