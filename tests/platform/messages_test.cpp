/*
 * Exercises the message path of the platform windows: messages sent straight to a handler, posted
 * messages and timer ticks that wait for the loop, and Qt key and mouse events that turn into
 * window messages. The dialogs record what reaches them, and a test that counts deliveries first
 * pumps and clears the log, so that leftovers from creating the window don't count. Timers run on
 * the tests' clock, moved by AdvanceTestClock, which makes the expected number of ticks exact.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "platform/headless.h"
#include "platform/qt_window.h"
#include "platform/test_view.h"
#include "test_windows.h"

namespace {

// Every handler reports what it was called with.
class CHandlerWnd : public CRecordingDlg
{
public:
    // One handler call. The empty default name means that no handler has run since the last reset.
    struct Call
    {
        const char* name = "";
        UINT n = 0;
        CPoint point;
        CWnd* pWnd = nullptr;
    };
    // Keeps the latest call only, so it has to be read before another message overwrites it.
    Call m_last;

protected:
    void OnTimer(UINT nIDEvent) override { m_last = {"OnTimer", nIDEvent, {}, nullptr}; }
    void OnLButtonDown(UINT nFlags, CPoint p) override { m_last = {"OnLButtonDown", nFlags, p, nullptr}; }
    void OnLButtonUp(UINT nFlags, CPoint p) override { m_last = {"OnLButtonUp", nFlags, p, nullptr}; }
    void OnRButtonDown(UINT nFlags, CPoint p) override { m_last = {"OnRButtonDown", nFlags, p, nullptr}; }
    void OnMouseMove(UINT nFlags, CPoint p) override { m_last = {"OnMouseMove", nFlags, p, nullptr}; }
    void OnKillFocus(CWnd* pNew) override { m_last = {"OnKillFocus", 0, {}, pNew}; }
    // Like the other overrides, this does not call the base handler, so WM_CLOSE leaves the dialog
    // open for the rows that follow it in the table.
    void OnClose() override { m_last = {"OnClose", 0, {}, nullptr}; }
    void OnContextMenu(CWnd* pWnd, CPoint p) override { m_last = {"OnContextMenu", 0, p, pWnd}; }
    HCURSOR OnQueryDragIcon() override
    {
        m_last = {"OnQueryDragIcon", 0, {}, nullptr};
        return LoadAppIcon(128);
    }
};

// A message to send, and the handler name, number and point that must come out. The number is the
// timer id or the mouse flags, and 0 for handlers that take neither.
struct HandlerCase
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* handler;
    UINT n;
    CPoint point;
};

// A point travels in lParam as two 16-bit words, x in the low one and y in the high one, and is
// read back signed: WORD(-10) is 0xFFF6 and must come out as -10, and 0xFFFF in both words gives
// (-1, -1).
const HandlerCase kHandlerCases[] = {
    {WM_TIMER, 1111, 0, "OnTimer", 1111, {}},
    {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), "OnLButtonDown", MK_LBUTTON, {12, 34}},
    // Points left of and above the client area keep their sign.
    {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(-10), WORD(-7)), "OnMouseMove", MK_LBUTTON, {-10, -7}},
    {WM_LBUTTONUP, 0, MAKELPARAM(5, 6), "OnLButtonUp", 0, {5, 6}},
    {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(400, 300), "OnRButtonDown", MK_RBUTTON, {400, 300}},
    {WM_CLOSE, 0, 0, "OnClose", 0, {}},
    {WM_CONTEXTMENU, 0, MAKELPARAM(0xFFFF, 0xFFFF), "OnContextMenu", 0, {-1, -1}},
    {WM_QUERYDRAGICON, 0, 0, "OnQueryDragIcon", 0, {}},
};

TEST(MessagesTest, EachMessageReachesItsHandlerWithItsArguments)
{
    CHandlerWnd wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.handler);
        // Without the reset, a message that reached no handler could pass on what the previous row
        // left behind.
        wnd.m_last = {};
        wnd.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_STREQ(wnd.m_last.name, c.handler);
        EXPECT_EQ(wnd.m_last.n, c.n);
        EXPECT_EQ(wnd.m_last.point, c.point);
    }
    // The handler's return value has to come back through SendMessage too, not just its call.
    EXPECT_EQ(reinterpret_cast<HICON>(wnd.SendMessage(WM_QUERYDRAGICON)), LoadAppIcon(128));
}

TEST(MessagesTest, PostedMessagesWaitForTheLoopAndKeepTheirOrder)
{
    CRecordingDlg wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    PumpWaitingMessages();
    wnd.m_log.clear();
    // The wParam numbers the posts. The first and third share a message number, so a queue that
    // grouped equal messages would give 1, 3, 2.
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 1, 1, 0));
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 2, 2, 0));
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 1, 3, 0));
    EXPECT_FALSE(wnd.Saw(WM_USER + 1));
    PumpWaitingMessages();
    std::vector<WPARAM> order;
    for (const auto& e : wnd.m_log)
        if (e.message == WM_USER + 1 || e.message == WM_USER + 2)
            order.push_back(e.wParam);
    EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 3}));
}

TEST(MessagesTest, SendMessageReturnsTheHandlersResult)
{
    // Answers two messages itself, which therefore never reach the recording base; everything else
    // goes on to it. The 42 can only come from this override, while 0 checks that a zero result
    // passes through as well.
    struct CAnswering : CRecordingDlg
    {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_USER + 100)
                return 0;
            if (message == WM_USER + 5)
                return 42;
            return CRecordingDlg::WindowProc(message, wParam, lParam);
        }
    } wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5), 42);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 100), 0);
}

TEST(MessagesTest, PeekMessageRemovesQueuedTimerMessagesOfThatWindowOnly)
{
    CRecordingDlg a;
    CRecordingDlg b;
    ASSERT_TRUE(TestView::CreateIndirect(a, &kTestDialog));
    ASSERT_TRUE(TestView::CreateIndirect(b, &kTestDialog));
    PumpWaitingMessages();
    a.m_log.clear();
    b.m_log.clear();
    // The filter has to match both window and message: it must step over the WM_USER + 1 between
    // a's two ticks and leave b's tick alone.
    a.PostMessage(WM_TIMER, 0, 0);
    a.PostMessage(WM_USER + 1, 0, 0);
    a.PostMessage(WM_TIMER, 5, 0);
    b.PostMessage(WM_TIMER, 7, 0);

    MSG msg;
    int removed = 0;
    // Equal bounds narrow the look to WM_TIMER. Each pass takes one message out, and the loop ends
    // when a has no tick left, here after ids 0 and 5.
    while (PeekMessage(&msg, a.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        EXPECT_EQ(msg.message, UINT(WM_TIMER));
        EXPECT_EQ(msg.hwnd, a.m_hWnd);
        ++removed;
    }
    EXPECT_EQ(removed, 2);
    PumpWaitingMessages();
    EXPECT_FALSE(a.Saw(WM_TIMER));
    EXPECT_TRUE(a.Saw(WM_USER + 1));
    EXPECT_EQ(b.Count(WM_TIMER), 1);
}

TEST(MessagesTest, PeekMessageWithoutRemoveLeavesTheMessage)
{
    CRecordingDlg wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    PumpWaitingMessages();
    wnd.m_log.clear();
    wnd.PostMessage(WM_TIMER, 3, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, wnd.m_hWnd, WM_TIMER, WM_TIMER, TestView::PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, WPARAM(3));
    PumpWaitingMessages();
    // Delivered once: the look neither consumed the message nor added a second copy.
    EXPECT_EQ(wnd.Count(WM_TIMER), 1);
}

TEST(MessagesTest, ADueTimerTickCountsAsQueuedAndIsTakenOnce)
{
    CRecordingDlg wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    EXPECT_EQ(wnd.SetTimer(123, 100, nullptr), UINT_PTR(123));
    MSG msg;
    // No loop runs while the time passes, as when a handler blocks.
    AdvanceTestClock(130);
    // 130 ms is past the 100 ms period, so the tick is found although no message was posted for
    // it; wParam carries the timer's id.
    ASSERT_TRUE(PeekMessage(&msg, wnd.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, WPARAM(123));
    // Taking it starts a fresh period: nothing else is waiting.
    EXPECT_FALSE(PeekMessage(&msg, wnd.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// The game's two periods on the tests' clock: the loop delivers a tick once
// a period has run out, one per timer however long the wait.
TEST(MessagesTest, TheLoopDeliversOneTickPerTimerWhosePeriodRanOut)
{
    // One move of the clock and the ticks it must bring.
    struct ClockStep
    {
        const char* what;
        DWORD ms;
        int nShort; // ticks of the 100 ms timer
        int nLong;  // ticks of the 200 ms timer
    };
    // The rows share one window and one clock, so their order matters. 99 + 1 ms completes the
    // short period, and 100 more brings the total to 200, where both run out. The 1000 ms wait
    // yields one tick each, not ten and five, and 50 ms after that neither fresh period is over.
    const ClockStep steps[] = {
        {"a moment before the first period ends", 99, 0, 0},
        {"the first period ends", 1, 1, 0},
        {"both periods end together", 100, 1, 1},
        {"ten periods pass without a loop", 1000, 1, 1},
        {"the late ticks started fresh periods", 50, 0, 0},
    };
    CRecordingDlg wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    wnd.SetTimer(1111, 100, nullptr);
    wnd.SetTimer(123, 200, nullptr);
    for (const ClockStep& step : steps) {
        SCOPED_TRACE(step.what);
        // Empties the queue before the clock moves, so the ticks counted below belong to this
        // step.
        PumpWaitingMessages();
        wnd.m_log.clear();
        AdvanceTestClock(step.ms);
        PumpWaitingMessages();
        int nShort = 0, nLong = 0;
        for (const auto& e : wnd.m_log) {
            nShort += e.message == WM_TIMER && e.wParam == 1111;
            nLong += e.message == WM_TIMER && e.wParam == 123;
        }
        EXPECT_EQ(nShort, step.nShort);
        EXPECT_EQ(nLong, step.nLong);
        // The total also catches a tick that carries some other timer id.
        EXPECT_EQ(wnd.Count(WM_TIMER), step.nShort + step.nLong);
    }
}

TEST(MessagesTest, EnterAndEscapeBecomeOkAndCancelCommands)
{
    CRecordingDlg wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    QWidget* client = wnd.m_hWnd->client;
    // The recording dialog's OnOK and OnCancel just count and don't end the dialog, so the same
    // window can take all three keys.
    QTest::keyClick(client, Qt::Key_Return);
    QTest::keyClick(client, Qt::Key_Escape);
    QTest::keyClick(client, Qt::Key_Escape);
    EXPECT_EQ(wnd.m_nOK, 1);
    EXPECT_EQ(wnd.m_nCancel, 2);
}

TEST(MessagesTest, ContextMenuKeysAskForTheMenuAtMinusOne)
{
    CHandlerWnd wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    QWidget* client = wnd.m_hWnd->client;
    // Both the menu key and Shift+F10 ask for a context menu. A key press has no cursor position,
    // which the point (-1, -1) stands for.
    for (auto key : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        wnd.m_last = {};
        QTest::keyClick(client, key.first, key.second);
        EXPECT_STREQ(wnd.m_last.name, "OnContextMenu");
        EXPECT_EQ(wnd.m_last.point, CPoint(-1, -1));
    }
}

TEST(MessagesTest, RightButtonReleaseAsksForTheMenuAtTheCursor)
{
    CHandlerWnd wnd;
    ASSERT_TRUE(TestView::CreateIndirect(wnd, &kTestDialog));
    // The release carries client coordinates but the menu request carries screen ones, so the
    // expected point is converted in place first.
    CPoint expected(30, 40);
    wnd.ClientToScreen(&expected);
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(30, 40));
    EXPECT_STREQ(wnd.m_last.name, "OnContextMenu");
    EXPECT_EQ(wnd.m_last.point, expected);
    EXPECT_EQ(wnd.m_last.pWnd, &wnd);
}

TEST(MessagesTest, DestroyedWindowsTakeNoMessages)
{
    // On the heap, so that the window can be deleted while a message is still queued for it.
    auto* wnd = new CRecordingDlg;
    ASSERT_TRUE(TestView::CreateIndirect(*wnd, &kTestDialog));
    // Copied out now, because the object can't be asked for its handle after the delete.
    HWND h = wnd->m_hWnd;
    wnd->PostMessage(WM_USER + 3, 0, 0);
    delete wnd;
    // A handle that outlives its window is refused: posting reports failure and sending returns 0.
    EXPECT_FALSE(PostMessage(h, WM_USER + 3, 0, 0));
    EXPECT_EQ(SendMessage(h, WM_USER + 3, 0, 0), 0);
    PumpWaitingMessages(); // the queued message dies with its window
}

} // namespace

// A click the window system had waiting while a handler ran is found by a
// look for mouse messages and can be dropped; what the look did not take
// (the release) is delivered as usual afterwards.
TEST(MessagesTest, PeekMessageForMousePressesTakesInTheClicksWaiting)
{
    CRecordingDlg a;
    ASSERT_TRUE(TestView::CreateIndirect(a, &kTestDialog));
    PumpWaitingMessages();
    a.m_log.clear();
    QWidget* client = a.m_hWnd->client;
    const QPointF local(7, 9);
    const QPointF global = client->mapToGlobal(local);
    // Posted rather than sent, so both events wait in Qt's queue until something processes it. The
    // press lists the left button as held, the release lists none.
    QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));

    MSG msg;
    // Nothing has pumped since the events were posted, so the look itself has to bring the press
    // in from Qt's queue. The position arrives in client coordinates.
    ASSERT_TRUE(PeekMessage(&msg, a.m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a.m_hWnd);
    EXPECT_EQ(CPoint(msg.lParam), CPoint(7, 9));
    EXPECT_FALSE(PeekMessage(&msg, a.m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_FALSE(a.Saw(WM_LBUTTONDOWN));
    PumpWaitingMessages();
    // The press that was taken out must not turn up again once the loop runs.
    EXPECT_FALSE(a.Saw(WM_LBUTTONDOWN));
    EXPECT_TRUE(a.Saw(WM_LBUTTONUP));
}

