#pragma once

// Platform-private: where the one window stands, between the places the
// program asks the window system for and the places it reports.  Reports
// come late and may be of any earlier request; a window manager may also put
// the window elsewhere (its first placement, a clamp at a screen edge).

#include <cstddef>
#include <deque>

#include <QPoint>

class CHostPlace
{
public:
    // The window is asked to stand at p; false when it was asked for p last
    // and nothing was said since, so nothing needs asking.
    bool Ask(const QPoint& p);
    // The window system says the window stands at p.  Ours: one of the
    // places on their way arrived (earlier ones are dropped).  Decision: the
    // window manager's, which the program now takes for the window's place
    // (a place of none of them, once the program has stopped asking for new
    // ones).  Unsure: none of them while moves are on their way, which may
    // be the window manager's answer to one.
    enum class CReport { Ours, Unsure, Decision };
    CReport Reported(const QPoint& p);
    // The place last asked for, or reported and taken.
    QPoint Last() const { return m_last; }

private:
    // Enough for every move of a quick flick that can be on its way at once.
    static constexpr size_t kMaxInFlight = 64;

    std::deque<QPoint> m_inFlight; // asked, not reported yet, oldest first
    QPoint m_last;
    bool m_bAsked = false;         // anything asked at all
    bool m_bAskedSinceReport = false;
};
