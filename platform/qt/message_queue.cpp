#include <QCoreApplication>
#include <QEvent>

#include "platform/delivery.h"
#include "platform/message_queue.h"
#include "platform/qt_window.h"
#include "platform/waiting_input.h"
#include "platform/window_registry.h"
#include "platform/window_timers.h"

// Posted messages wait in their window's own queue; one Qt event per message
// wakes the window to take the oldest.  PeekMessage can therefore take any
// message out, and a wake that finds the queue empty does nothing.

// The one file that reaches into a window's queue.
class CQueueOf
{
public:
    static std::deque<MSG>& Posted(CWindowHandle* h) { return static_cast<CPostedMessages*>(h)->m_posted; }
};

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool InFilter(UINT message, UINT wMin, UINT wMax)
{
    return (wMin == 0 && wMax == 0) || (message >= wMin && message <= wMax);
}

BOOL PeekWindow(CWindowHandle* h, MSG* pMsg, UINT wMin, UINT wMax, UINT wRemove)
{
    std::deque<MSG>& posted = CQueueOf::Posted(h);
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!InFilter(it->message, wMin, wMax))
            continue;
        if (pMsg)
            *pMsg = *it;
        if (wRemove & PM_REMOVE)
            posted.erase(it);
        return TRUE;
    }
    // A timer whose period has run out has a tick waiting, exactly as if it
    // were queued.
    return InFilter(WM_TIMER, wMin, wMax) && TakeDueTimerTick(h, pMsg, (wRemove & PM_REMOVE) != 0);
}

} // namespace

bool IsWakeEvent(const QEvent* e)
{
    return e->type() == kWakeEvent;
}

void DeliverOnePosted(CWindowHandle* h)
{
    if (!IsLiveHandle(h) || CQueueOf::Posted(h).empty() || IsPaused())
        return;
    const MSG msg = CQueueOf::Posted(h).front();
    CQueueOf::Posted(h).pop_front();
    DeliverMessage(h, msg.message, msg.wParam, msg.lParam);
}

void WakeForWaitingMessages()
{
    // A wake taken during the pause delivered nothing; one per waiting
    // message is enough, and a wake that finds the queue empty does nothing.
    for (CWindowHandle* h : LiveHandles())
        for (std::size_t i = 0; i < CQueueOf::Posted(h).size() && h->client; ++i)
            QCoreApplication::postEvent(h->client.data(), new QEvent(kWakeEvent));
}

bool AnyMessageWaiting()
{
    for (CWindowHandle* h : LiveHandles())
        if (!CQueueOf::Posted(h).empty() && h->client)
            return true;
    return false;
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
    CQueueOf::Posted(hWnd).push_back(msg);
    QCoreApplication::postEvent(hWnd->client.data(), new QEvent(kWakeEvent));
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
    if (wMsgFilterMin <= WM_RBUTTONUP && wMsgFilterMax >= WM_MOUSEMOVE) {
        CWaitingInput input;
        WakeForWaitingMessages();
        if (input.Peek(hWnd, pMsg, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0))
            return TRUE;
    }
    if (hWnd)
        return IsLiveHandle(hWnd) && PeekWindow(hWnd, pMsg, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
    for (CWindowHandle* h : LiveHandles())
        if (PeekWindow(h, pMsg, wMsgFilterMin, wMsgFilterMax, wRemoveMsg))
            return TRUE;
    return FALSE;
}
