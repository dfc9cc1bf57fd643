#pragma once

// Platform-private: the game's drawing numbers may be anything an int holds,
// but QRect, and the clip and copy arithmetic built on it, work in int.
// Every rectangle is therefore worked out in 64 bits and cut to the reach,
// a square no target exceeds (a DIB section holds under 2^31 bytes, so no
// side of one reaches 2^29 pixels), before it becomes a QRect: no pixel a
// target holds is lost, and sums of two reach-sized values stay in int.

#include <algorithm>
#include <cstdint>

#include <QRect>

inline constexpr std::int64_t kDrawReach = std::int64_t(1) << 29;

// The part of the rectangle from (left, top), width by height, within the
// reach; an empty QRect when none of it is.
inline QRect ReachedRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    const std::int64_t l = std::max(left, -kDrawReach);
    const std::int64_t t = std::max(top, -kDrawReach);
    const std::int64_t r = std::min(left + std::max<std::int64_t>(width, 0), kDrawReach);
    const std::int64_t b = std::min(top + std::max<std::int64_t>(height, 0), kDrawReach);
    if (r <= l || b <= t)
        return QRect();
    return QRect(int(l), int(t), int(r - l), int(b - t));
}

// A length cut to the reach, sign kept, for laying text out.
inline int ReachedLength(std::int64_t length)
{
    return int(std::clamp<std::int64_t>(length, -kDrawReach, kDrawReach));
}

inline bool WithinReach(std::int64_t x, std::int64_t y)
{
    return x >= -kDrawReach && x <= kDrawReach && y >= -kDrawReach && y <= kDrawReach;
}
