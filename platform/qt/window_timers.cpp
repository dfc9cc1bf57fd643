#include <algorithm>

#include <QTimerEvent>

#include "platform/qt_window.h"

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

CTimerHost::CTimerHost(CWindowHandle* h, UINT_PTR nId) : QObject(h->client.data()), m_pHandle(h), m_nId(nId)
{
}

void CTimerHost::Start(int nPeriodMs)
{
    Stop();
    // Qt's default coarse timers, within 5 % of their period, settle on
    // whole multiples of it, so that the game's timers come due together
    // and an idle game wakes once where it would wake for each.
    m_nQtTimer = startTimer(nPeriodMs);
}

void CTimerHost::Stop()
{
    if (m_nQtTimer)
        killTimer(m_nQtTimer);
    m_nQtTimer = 0;
}

// Qt never piles up timer events: a tick missed while a handler blocked
// arrives once, afterwards.
void CTimerHost::timerEvent(QTimerEvent*)
{
    CWindowHandle* h = m_pHandle;
    const UINT_PTR nId = m_nId;
    // A tick during a pause stays due, to be delivered once after it.
    if (!IsLiveHandle(h) || IsPaused())
        return;
    for (auto& s : h->timers) {
        if (s->nId == nId) {
            s->due = Clock::now() + std::chrono::milliseconds(s->nPeriodMs);
            DeliverMessage(h, WM_TIMER, nId, 0);
            return;
        }
    }
}

CTimerSlot::~CTimerSlot()
{
    // The timer may be the one whose tick is being handled right now.
    pHost->Stop();
    pHost->deleteLater();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*)(HWND, UINT, UINT_PTR, DWORD))
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h) || !h->client)
        return 0;
    const int period = static_cast<int>(std::max<UINT>(nElapse, 10));
    CTimerSlot* slot = nullptr;
    for (auto& s : h->timers)
        if (s->nId == nIDEvent)
            slot = s.get();
    if (!slot) {
        auto fresh = std::make_unique<CTimerSlot>();
        fresh->nId = nIDEvent;
        fresh->pHost = new CTimerHost(h, nIDEvent);
        slot = fresh.get();
        h->timers.push_back(std::move(fresh));
    }
    slot->nPeriodMs = period;
    slot->due = Clock::now() + std::chrono::milliseconds(period);
    slot->pHost->Start(period);
    return nIDEvent ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    CWindowHandle* h = m_hWnd;
    if (!IsLiveHandle(h))
        return FALSE;
    auto& timers = h->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if ((*it)->nId == nIDEvent) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

bool TakeDueTimerTick(CWindowHandle* h, MSG* pMsg, bool bRemove)
{
    // Taking a tick starts a fresh period.
    const auto now = Clock::now();
    for (auto& slot : h->timers) {
        if (slot->due > now)
            continue;
        if (pMsg) {
            *pMsg = MSG();
            pMsg->hwnd = h;
            pMsg->message = WM_TIMER;
            pMsg->wParam = slot->nId;
        }
        if (bRemove) {
            slot->due = now + std::chrono::milliseconds(slot->nPeriodMs);
            slot->pHost->Start(slot->nPeriodMs);
        }
        return true;
    }
    return false;
}
