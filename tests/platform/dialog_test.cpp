/*
 * Builds dialogs from resource templates and from templates in memory, then checks their size,
 * ownership, modal loops, controls and mouse handling. DoModal blocks, so the modal tests queue a
 * zero-delay timer first and let the dialog's own loop run the code that ends it. Input arrives in
 * two ways: ClickAt clicks the Qt window, so hit-testing picks the target, while SendMessage hands
 * a message to one chosen window. The application's main window pointer is shared by the tests, so
 * those that set it clear it as their last step.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/qt_window.h"
#include "platform/test_view.h"
#include "res/resource.h"
#include "test_windows.h"

namespace {

// The window is the client plus the frame on both sides. IDD_PANEL grows by 3 + 3 each way, from
// 135 x 42 to 141 x 48; IDD_ABOUTBOX also has a caption, so its height grows by 3 + 3 + 18, from
// 237 to 261.
struct TemplateCase
{
    UINT nId;
    CSize client;
    CSize window;
};

// Dialog units become pixels at 6 x 13 per 4 x 8 units; the frame (1-pixel
// border, 3-pixel dialog frame, 18-pixel caption) lies outside the client.
const TemplateCase kTemplateCases[] = {
    {IDD_VEXMO_DIALOG, {279, 180}, {281, 182}},
    {IDD_PANEL, {135, 42}, {141, 48}},
    {IDD_STRIP, {297, 10}, {303, 16}},
    {IDD_ABOUTBOX, {288, 237}, {294, 261}},
};

TEST(DialogTest, TemplatesBecomeWindowsOfTheirSizeInPixels)
{
    for (const TemplateCase& c : kTemplateCases) {
        SCOPED_TRACE(c.nId);
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(c.nId));
        CRect client, window;
        dlg.GetClientRect(&client);
        dlg.GetWindowRect(&window);
        EXPECT_EQ(client.Size(), c.client);
        EXPECT_EQ(window.Size(), c.window);
    }
}

TEST(DialogTest, MainWindowStandsAtItsTemplatePlaceWithItsDisplayControl)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_VEXMO_DIALOG));
    CRect window;
    dlg.GetWindowRect(&window);
    // By the same scaling as the sizes, 40 dialog units come to 40 * 6 / 4 = 60 pixels across and
    // 40 * 13 / 8 = 65 down.
    EXPECT_EQ(window.TopLeft(), CPoint(60, 65));
    CWnd* display = dlg.GetDlgItem(IDC_DISPLAY);
    ASSERT_NE(display, nullptr);
    CRect rect;
    display->GetClientRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(258, 94));
    // The client area starts inside the thin border.
    CPoint origin;
    // The point starts as the client's own (0, 0), so the result is the window's corner (60, 65)
    // moved in by one pixel of border.
    dlg.ClientToScreen(&origin);
    EXPECT_EQ(origin, CPoint(61, 66));
}

TEST(DialogTest, ModelessDialogIsOwnedByTheMainWindow)
{
    CDialog main;
    ASSERT_TRUE(main.Create(IDD_VEXMO_DIALOG));
    // Must be set before the panel is created: that call names no parent and falls back on the
    // main window.
    AfxGetApp()->m_pMainWnd = &main;
    CDialog panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL));
    EXPECT_EQ(panel.GetParent(), &main);
    CDialog own;
    // A parent named in the call wins over the main window, which is still set here.
    ASSERT_TRUE(own.Create(IDD_PANEL, &panel));
    EXPECT_EQ(own.GetParent(), &panel);
    AfxGetApp()->m_pMainWnd = nullptr;
}

TEST(DialogTest, DoModalRunsUntilEndDialogWithTheOwnerDisabled)
{
    CDialog owner;
    ASSERT_TRUE(owner.Create(IDD_VEXMO_DIALOG));
    AfxGetApp()->m_pMainWnd = &owner;

    CDialog modal(IDD_ABOUTBOX);
    bool ownerWasDisabled = false;
    bool modalWasVisible = false;
    // Both flags are taken inside the loop, because once DoModal has returned the owner is enabled
    // again and the modal window is gone.
    QTimer::singleShot(0, [&] {
        ownerWasDisabled = !TestView::IsWindowEnabled(owner);
        modalWasVisible = modal.IsWindowVisible() != FALSE;
        modal.EndDialog(7);
    });
    EXPECT_EQ(modal.DoModal(), 7);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(modalWasVisible);
    EXPECT_TRUE(TestView::IsWindowEnabled(owner));
    // The object outlives its window: the handle is null although modal is still in scope.
    EXPECT_EQ(modal.m_hWnd, nullptr);
    AfxGetApp()->m_pMainWnd = nullptr;
}

TEST(DialogTest, OkAndCancelCommandsEndAModalDialog)
{
    for (int command : {IDOK, IDCANCEL}) {
        CDialog modal(IDD_ABOUTBOX);
        // The low word carries the command and the high word the notification, as a click on a
        // button with that id would send them. The command itself becomes the result of DoModal.
        QTimer::singleShot(0, [&] { modal.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(command), BN_CLICKED), 0); });
        EXPECT_EQ(modal.DoModal(), command);
    }
    CDialog closed(IDD_ABOUTBOX);
    // Closing the window counts as cancelling.
    QTimer::singleShot(0, [&] { closed.SendMessage(WM_CLOSE); });
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
}

// A box opened from inside another's loop: ending the outer one first takes
// it off the screen at once, though its loop waits for the inner one.
TEST(DialogTest, EndedModalDialogIsHiddenWhileAnInnerOneRuns)
{
    CDialog outer(IDD_ABOUTBOX), inner(IDD_ABOUTBOX);
    bool outerVisibleAfterEnd = true;
    QTimer::singleShot(0, [&] {
        // Queued from the outer loop but before inner.DoModal blocks, so it fires in the inner
        // loop, with both dialogs running. The inner call then returns 2 first, and only after
        // that can the outer one return 1.
        QTimer::singleShot(0, [&] {
            outer.EndDialog(1);
            outerVisibleAfterEnd = outer.IsWindowVisible() != FALSE;
            inner.EndDialog(2);
        });
        EXPECT_EQ(inner.DoModal(), 2);
    });
    EXPECT_EQ(outer.DoModal(), 1);
    EXPECT_FALSE(outerVisibleAfterEnd);
}

TEST(DialogTest, ModalDialogDestroyedFromOutsideEndsItsLoop)
{
    CDialog modal(IDD_ABOUTBOX);
    QTimer::singleShot(0, [&] { modal.DestroyWindow(); });
    // No EndDialog supplied a result, so -1 reports that the window went away by other means.
    EXPECT_EQ(modal.DoModal(), -1);
    EXPECT_EQ(modal.m_hWnd, nullptr);
}

TEST(DialogTest, ControlsWithoutTheVisibleStyleStayHidden)
{
    const CDialogItemTemplate items[] = {
        {CControlClass::Static, WS_CHILD | SS_LEFT, 1, 0, 0, 20, 8, "hidden"},
        {CControlClass::Static, WS_CHILD | WS_VISIBLE | SS_LEFT, 2, 0, 10, 20, 8, "shown"},
    };
    // The closing 2 is the number of entries in items and must follow that array.
    const CDialogTemplate tmpl = {WS_POPUP | WS_VISIBLE, 0, 0, 0, 40, 20, "", "MS Sans Serif", 8, items, 2};
    CDialog dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &tmpl));
    EXPECT_FALSE(dlg.GetDlgItem(1)->IsWindowVisible());
    EXPECT_TRUE(dlg.GetDlgItem(2)->IsWindowVisible());
    // The Qt widget is checked as well as the window's own answer, since the two have to agree.
    EXPECT_FALSE(dlg.GetDlgItem(1)->m_hWnd->client->isVisible());
    dlg.GetDlgItem(1)->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.GetDlgItem(1)->IsWindowVisible());
}

TEST(DialogTest, DdxControlHandsTheControlToItsObject)
{
    struct CDisplay : CWnd
    {
        int m_nPaints = 0;
        void OnPaint() override
        {
            ++m_nPaints;
            CPaintDC dc(this);
        }
    };
    struct CHost : CRecordingDlg
    {
        CDisplay m_display;
        // Ties the control created from the template to m_display, so that GetDlgItem returns this
        // very object and its OnPaint override gets the messages.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kIdPlainStatic, m_display); }
    } dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kTestDialog));
    EXPECT_EQ(dlg.GetDlgItem(kIdPlainStatic), &dlg.m_display);
    EXPECT_EQ(dlg.m_display.GetParent(), &dlg);
    dlg.m_display.SendMessage(WM_PAINT);
    // Exactly 1 also shows that creating the dialog had not painted the control yet.
    EXPECT_EQ(dlg.m_display.m_nPaints, 1);
}

// Clicks through the real window system path, hit-testing included.
void ClickAt(CWnd& dlg, CPoint clientPoint, Qt::MouseButton button = Qt::LeftButton)
{
    // The dialog may be an area of the game's one window, on the screen once
    // what waits is handled.
    PumpWaitingMessages();
    QWidget* window = dlg.m_hWnd->frame->window();
    const QPoint inWindow = dlg.m_hWnd->client->mapTo(window, QPoint(clientPoint.x, clientPoint.y));
    // The click goes to the top-level QWindow, hence the mapping from client to window
    // coordinates. Clicking the widget directly would choose the target in advance and test no
    // hit-testing.
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, inWindow);
}

TEST(DialogTest, StaticsWithoutNotifyLetTheMouseThroughToTheDialog)
{
    CRecordingDlg dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kTestDialog));
    CRect plain, notify;
    dlg.GetDlgItem(kIdPlainStatic)->GetWindowRect(&plain);
    dlg.GetDlgItem(kIdNotifyStatic)->GetWindowRect(&notify);
    TestView::ScreenToClient(dlg, &plain);
    TestView::ScreenToClient(dlg, &notify);

    // Drops what creation logged, so that only the click is judged.
    dlg.m_log.clear();
    ClickAt(dlg, CPoint(plain.left + 3, plain.top + 4));
    ASSERT_TRUE(dlg.Saw(WM_LBUTTONDOWN));
    for (const auto& e : dlg.m_log) {
        if (e.message == WM_LBUTTONDOWN) {
            // The position must be in the dialog's client coordinates, not the static's, where it
            // would be (3, 4).
            EXPECT_EQ(CPoint(e.lParam), CPoint(plain.left + 3, plain.top + 4));
        }
    }

    dlg.m_log.clear();
    ClickAt(dlg, CPoint(notify.left + 3, notify.top + 4));
    EXPECT_FALSE(dlg.Saw(WM_LBUTTONDOWN));
}

TEST(DialogTest, PushButtonSendsItsCommandToTheDialog)
{
    CRecordingDlg dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kTestDialog));
    CRect button;
    dlg.GetDlgItem(kIdButton)->GetWindowRect(&button);
    TestView::ScreenToClient(dlg, &button);
    ClickAt(dlg, CPoint(button.left + 5, button.top + 5));
    // Comparing the whole list also rules out a command sent twice.
    EXPECT_EQ(dlg.m_commands, std::vector<UINT>{UINT(kIdButton)});
    EXPECT_FALSE(dlg.Saw(WM_LBUTTONDOWN));
}

// The button looks pressed (dark edge at its top left) while the pointer
// that pressed it is over it, and a release away from it sends nothing.
TEST(DialogTest, PushButtonLooksPressedOnlyWhileThePointerIsOverIt)
{
    CRecordingDlg dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kTestDialog));
    PumpWaitingMessages();
    CWnd* button = dlg.GetDlgItem(kIdButton);
    // Reads the button's top left pixel, which is white when raised and black when pressed.
    const auto corner = [button] {
        CDC* dc = button->GetDC();
        const COLORREF c = TestView::GetPixel(*dc, 0, 0);
        button->ReleaseDC(dc);
        return c;
    };
    const LPARAM inside = MAKELPARAM(5, 5);
    const LPARAM outside = MAKELPARAM(200, 5);
    EXPECT_EQ(corner(), RGB(255, 255, 255));
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    EXPECT_EQ(corner(), RGB(0, 0, 0));
    button->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, outside);
    EXPECT_EQ(corner(), RGB(255, 255, 255));
    button->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, inside);
    EXPECT_EQ(corner(), RGB(0, 0, 0));
    // Leaves the button again before the release, so the button must still get messages for a
    // pointer outside it. The capture that allows this has to be gone afterwards.
    button->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, outside);
    button->SendMessage(WM_LBUTTONUP, 0, outside);
    EXPECT_EQ(corner(), RGB(255, 255, 255));
    EXPECT_TRUE(dlg.m_commands.empty());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST(DialogTest, SetDlgItemIntWritesSignedDecimal)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_PANEL));
    CString text;
    // The value travels as unsigned; TRUE has it read as signed again, so the text is -12 and not
    // 4294967284.
    dlg.SetDlgItemInt(IDC_MOVES, static_cast<UINT>(-12), TRUE);
    TestView::GetDlgItemText(dlg, IDC_MOVES, text);
    EXPECT_EQ(text, "-12");
    dlg.SetDlgItemText(IDC_NAME, "Tower");
    TestView::GetDlgItemText(dlg, IDC_NAME, text);
    EXPECT_EQ(text, "Tower");
}

TEST(DialogTest, MoveWindowSetsTheWindowRectangleFrameIncluded)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_VEXMO_DIALOG));
    dlg.MoveWindow(100, 100, 200, 160, TRUE);
    CRect window, client;
    dlg.GetWindowRect(&window);
    dlg.GetClientRect(&client);
    // The call takes a width and height, the rectangle holds edges: 100 + 200 = 300 and 100 + 160
    // = 260. The client loses one border pixel on each side, leaving 198 x 158.
    EXPECT_EQ(window, CRect(100, 100, 300, 260));
    EXPECT_EQ(client.Size(), CSize(198, 158));
}

} // namespace
