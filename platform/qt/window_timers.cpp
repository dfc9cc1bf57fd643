#include <algorithm>
#include <thread>

#include <QObject>
#include <QTimerEvent>

#include "platform/delivery.h"
#include "platform/headless.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"
#include "platform/window_timers.h"

namespace {

// The tests' clock (UseTestClock): once in use, time passes only when a
// test or a pause moves it on.
struct CTestClock
{
    bool bInUse = false;
    CTimerClock::time_point now;
};

CTestClock& TestClock()
{
    return Layer().Part<CTestClock>(CLayerPart::TestClock);
}

// Takes Qt's timer events for one timer of a window and delivers them as
// WM_TIMER, with no QTimer and no signal in between: a tick runs fewer
// instructions.
class CTimerHost : public QObject
{
public:
    CTimerHost(CWindowHandle* h, UINT_PTR nId);
    // (Re)starts the period from now.
    void Start(int nPeriodMs);
    void Stop();
    // On the tests' clock, which starts no Qt timer of its own: the period
    // has run out, and the next turn of the loop delivers one tick.
    void Wake();

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    CWindowHandle* m_pHandle;
    UINT_PTR m_nId;
    int m_nQtTimer = 0;
};

} // namespace

struct CTimerSlot
{
    UINT_PTR nId = 0;
    int nPeriodMs = 0;
    CTimerHost* pHost = nullptr;
    CTimerClock::time_point due;

    ~CTimerSlot();
};

// The one file that reaches into a window's timers.
class CTimersOf
{
public:
    static std::vector<std::unique_ptr<CTimerSlot>>& Slots(CWindowHandle* h)
    {
        return static_cast<CWindowTimers*>(h)->m_timers;
    }
};

CWindowTimers::CWindowTimers() = default;
CWindowTimers::~CWindowTimers() = default;

void CWindowTimers::StopTimers()
{
    m_timers.clear();
}

CTimerClock::time_point TimerClockNow()
{
    return TestClock().bInUse ? TestClock().now : CTimerClock::now();
}

void PassTimerClock(CTimerClock::duration d)
{
    CTestClock& clock = TestClock();
    if (!clock.bInUse) {
        std::this_thread::sleep_for(d);
        return;
    }
    clock.now += d;
    for (CWindowHandle* h : LiveHandles())
        for (auto& slot : CTimersOf::Slots(h))
            if (slot->due <= clock.now)
                slot->pHost->Wake();
}

void UseTestClock()
{
    TestClock() = {true, CTimerClock::now()};
}

void AdvanceTestClock(DWORD dwMilliseconds)
{
    PassTimerClock(std::chrono::milliseconds(dwMilliseconds));
}

CTimerHost::CTimerHost(CWindowHandle* h, UINT_PTR nId) : QObject(h->client.data()), m_pHandle(h), m_nId(nId)
{
}

void CTimerHost::Start(int nPeriodMs)
{
    Stop();
    // On the tests' clock the timer waits for Wake.
    if (TestClock().bInUse)
        return;
    // Coarse timers, within 5 % of their period, settle on whole multiples
    // of it, so that the game's timers come due together and an idle game
    // wakes once where it would wake for each.
    m_nQtTimer = startTimer(nPeriodMs, Qt::CoarseTimer);
}

void CTimerHost::Wake()
{
    if (!m_nQtTimer)
        m_nQtTimer = startTimer(0);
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
    for (auto& s : CTimersOf::Slots(h)) {
        if (s->nId == nId) {
            s->due = TimerClockNow() + std::chrono::milliseconds(s->nPeriodMs);
            // The tests' clock wakes the timer again when the fresh period
            // has run out.
            if (TestClock().bInUse)
                Stop();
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
    auto& timers = CTimersOf::Slots(h);
    for (auto& s : timers)
        if (s->nId == nIDEvent)
            slot = s.get();
    if (!slot) {
        auto fresh = std::make_unique<CTimerSlot>();
        fresh->nId = nIDEvent;
        fresh->pHost = new CTimerHost(h, nIDEvent);
        slot = fresh.get();
        timers.push_back(std::move(fresh));
    }
    slot->nPeriodMs = period;
    slot->due = TimerClockNow() + std::chrono::milliseconds(period);
    slot->pHost->Start(period);
    return nIDEvent ? nIDEvent : 1;
}

bool TakeDueTimerTick(CWindowHandle* h, MSG* pMsg, bool bRemove)
{
    // Taking a tick starts a fresh period.
    const auto now = TimerClockNow();
    for (auto& slot : CTimersOf::Slots(h)) {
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
