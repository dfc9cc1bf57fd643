#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include "platform/message_queue.h"
#include "platform/qt_window.h"

// Posted messages wait in their window's own queue; one Qt event per message
// wakes the window to take the oldest.  PeekMessage can therefore take any
// message out, and a wake that finds the queue empty does nothing.

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

using Clock = std::chrono::steady_clock;

bool InFilter(UINT message, UINT wMin, UINT wMax)
{
    return (wMin == 0 && wMax == 0) || (message >= wMin && message <= wMax);
}

BOOL PeekWindow(CWindowHandle* h, MSG* pMsg, UINT wMin, UINT wMax, UINT wRemove)
{
    for (auto it = h->posted.begin(); it != h->posted.end(); ++it) {
        if (!InFilter(it->message, wMin, wMax))
            continue;
        if (pMsg)
            *pMsg = *it;
        if (wRemove & PM_REMOVE)
            h->posted.erase(it);
        return TRUE;
    }
    // A timer whose period has run out has a tick waiting, exactly as if it
    // were queued; taking it starts a fresh period.
    if (!InFilter(WM_TIMER, wMin, wMax))
        return FALSE;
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
        if (wRemove & PM_REMOVE) {
            slot->due = now + std::chrono::milliseconds(slot->nPeriodMs);
            slot->pHost->Start(slot->nPeriodMs);
        }
        return TRUE;
    }
    return FALSE;
}

} // namespace

bool IsWakeEvent(const QEvent* e)
{
    return e->type() == kWakeEvent;
}

void DeliverOnePosted(CWindowHandle* h)
{
    if (!IsLiveHandle(h) || h->posted.empty() || IsPaused())
        return;
    const MSG msg = h->posted.front();
    h->posted.pop_front();
    DeliverMessage(h, msg.message, msg.wParam, msg.lParam);
}

void PostToWindow(CWindowHandle* h, const MSG& msg)
{
    h->posted.push_back(msg);
    QCoreApplication::postEvent(h->client.data(), new QEvent(kWakeEvent));
}

void WakeForWaitingMessages()
{
    // A wake taken during the pause delivered nothing; one per waiting
    // message is enough, and a wake that finds the queue empty does nothing.
    for (CWindowHandle* h : LiveHandles())
        for (std::size_t i = 0; i < h->posted.size() && h->client; ++i)
            QCoreApplication::postEvent(h->client.data(), new QEvent(kWakeEvent));
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveHandle(hWnd) || !hWnd->client)
        return FALSE;
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    PostToWindow(hWnd, msg);
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveHandle(hWnd))
        return 0;
    return DeliverMessage(hWnd, message, wParam, lParam);
}

BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    if (hWnd)
        return IsLiveHandle(hWnd) && PeekWindow(hWnd, pMsg, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
    for (CWindowHandle* h : LiveHandles())
        if (PeekWindow(h, pMsg, wMsgFilterMin, wMsgFilterMax, wRemoveMsg))
            return TRUE;
    return FALSE;
}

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
