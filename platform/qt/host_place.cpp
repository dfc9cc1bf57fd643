#include "platform/host_place.h"

#include <algorithm>

bool CHostPlace::Ask(const QPoint& p)
{
    if (m_bAsked && p == m_last)
        return false;
    m_bAsked = true;
    m_last = p;
    m_inFlight.push_back(p);
    if (m_inFlight.size() > kMaxInFlight)
        m_inFlight.pop_front();
    m_bAskedSinceReport = true;
    return true;
}

CHostPlace::CReport CHostPlace::Reported(const QPoint& p)
{
    const auto ours = std::find(m_inFlight.begin(), m_inFlight.end(), p);
    if (ours != m_inFlight.end()) {
        m_inFlight.erase(m_inFlight.begin(), ours + 1);
        m_bAskedSinceReport = false;
        return CReport::Ours;
    }
    // While moves are still on their way, a place of none of them is the
    // window manager's answer to one; the next report may be of the others.
    if (!m_inFlight.empty() && m_bAskedSinceReport) {
        m_bAskedSinceReport = false;
        return CReport::Unsure;
    }
    m_inFlight.clear();
    m_bAskedSinceReport = false;
    m_last = p;
    return CReport::Decision;
}
