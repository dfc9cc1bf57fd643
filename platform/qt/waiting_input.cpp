/*
 * Pulls waiting input out of the toolkit's queue, lets a caller look through it as mouse messages,
 * and gives the rest back. The constructor runs the event loop once with a filter that copies
 * input into m_taken and stops its delivery. Peek translates those copies on demand, and the
 * destructor posts what is left.
 */
#include "platform/waiting_input.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/delivery.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

struct CWaitingInput::CTaken
{
    // Becomes null when the widget is destroyed, so the destructor can tell that an event has
    // nowhere to go.
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

namespace {

// Keeps every input event a widget was about to receive, in order.
class CInputTaker : public QObject
{
public:
    explicit CInputTaker(std::vector<std::unique_ptr<CWaitingInput::CTaken>>* pTaken) : m_pTaken(pTaken) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Input reaches the toolkit's window object before a widget; that first step passes, so
        // the copy is taken with the widget and its local point already worked out.
        if (!IsInput(e->type()) || !watched->isWidgetType())
            return false;
        // The toolkit keeps ownership of the event it is delivering, so a clone is kept.
        m_pTaken->push_back(std::make_unique<CWaitingInput::CTaken>(
            CWaitingInput::CTaken{watched, std::unique_ptr<QEvent>(e->clone())}));
        return true;
    }

private:
    std::vector<std::unique_ptr<CWaitingInput::CTaken>>* m_pTaken;
};

// The message a taken mouse event becomes where it is delivered, with its
// point in the client area (as a press inside the window gives it).
bool AsMessage(const CWaitingInput::CTaken& input, MSG* pMsg)
{
    const auto* e = dynamic_cast<const QMouseEvent*>(input.event.get());
    // Keys and wheel turns fail the cast and give no message, but they stay in the list to be
    // handed back in their place.
    CWindowHandle* h = e ? WindowOfWidget(input.receiver) : nullptr;
    if (!h || !h->client)
        return false;
    const bool right = e->button() == Qt::RightButton;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pMsg->message = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        break;
    case QEvent::MouseButtonRelease:
        pMsg->message = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        break;
    default:
        pMsg->message = WM_MOUSEMOVE;
        break;
    }
    const QPoint local =
        h->client->mapFrom(static_cast<const QWidget*>(input.receiver.data()), e->position().toPoint());
    pMsg->hwnd = h;
    pMsg->wParam = 0;
    // A point left of or above the client area wraps in its WORD: -3 is stored as 0xFFFD and reads
    // back as -3 through a signed short.
    pMsg->lParam = MAKELPARAM(static_cast<WORD>(local.x()), static_cast<WORD>(local.y()));
    return true;
}

} // namespace

CWaitingInput::CWaitingInput()
{
    // Under a pause already set, nothing is taken: the SetPaused(false) below would end that outer
    // pause early.
    if (!QCoreApplication::instance() || IsPaused())
        return;
    CInputTaker taker(&m_taken);
    // The filter must be in place before events are processed, or the input would reach the
    // widgets.
    QCoreApplication::instance()->installEventFilter(&taker);
    SetPaused(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    SetPaused(false);
    QCoreApplication::instance()->removeEventFilter(&taker);
}

CWaitingInput::~CWaitingInput()
{
    // postEvent takes ownership, hence release(); an event whose receiver is gone is freed with
    // m_taken.
    for (const std::unique_ptr<CTaken>& input : m_taken)
        if (input->receiver)
            QCoreApplication::postEvent(input->receiver, input->event.release());
}

BOOL CWaitingInput::Peek(HWND hWnd, MSG* pMsg, UINT wMsgFilterMin, UINT wMsgFilterMax, bool bRemove)
{
    for (auto it = m_taken.begin(); it != m_taken.end(); ++it) {
        MSG msg;
        // Both ends of the range count, so equal bounds ask for a single message.
        if (!AsMessage(**it, &msg) || (hWnd && msg.hwnd != hWnd) || msg.message < wMsgFilterMin ||
            msg.message > wMsgFilterMax)
            continue;
        if (pMsg)
            *pMsg = msg;
        // Without removal the event stays first in line, and the same Peek finds it again.
        if (bRemove)
            m_taken.erase(it);
        return TRUE;
    }
    return FALSE;
}
