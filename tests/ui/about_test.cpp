/*
 * Opens the About box with DoModal and drives it from inside its own message loop. DoModal returns
 * only once the box is closed, so each test first queues a zero-delay QTimer callback, which
 * clicks or reads the box while it is up. The results are checked after DoModal has returned.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWindow>

#include "game_windows.h"
#include "platform/qt_window.h"
#include "platform/test_view.h"
#include "ui/about_dlg.h"

namespace {

// Clicks through the window system's own path, hit-testing included.
void ClickClient(CWnd& wnd, CPoint p, Qt::MouseButton button)
{
    QWidget* frame = wnd.m_hWnd->frame;
    // The click goes to the frame's native window, so the point needs the client area's offset
    // within the frame.
    const QPoint inFrame = wnd.m_hWnd->client->mapTo(frame, QPoint(p.x, p.y));
    QTest::mouseClick(frame->windowHandle(), button, Qt::NoModifier, inFrame);
}

struct ClickCase
{
    const char* where;
    CPoint point; // client coordinates
    Qt::MouseButton button;
};

TEST(AboutTest, AnyClickInTheBoxClosesIt)
{
    const ClickCase cases[] = {
        {"empty space, left", {5, 5}, Qt::LeftButton},
        {"empty space, right", {280, 230}, Qt::RightButton},
        {"the OK text", {128, 214}, Qt::LeftButton},
        {"the version text", {175, 27}, Qt::RightButton},
        {"the icon", {80, 20}, Qt::LeftButton},
    };
    CGameWindows windows;
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.where);
        CAboutDlg about;
        bool mainDisabled = false;
        QTimer::singleShot(0, [&] {
            mainDisabled = !TestView::IsWindowEnabled(windows.main);
            ClickClient(about, c.point, c.button);
        });
        EXPECT_EQ(about.DoModal(), IDOK);
        EXPECT_TRUE(mainDisabled);
        EXPECT_TRUE(TestView::IsWindowEnabled(windows.main));
    }
}

TEST(AboutTest, BoxHasItsCaptionAndStandsOverTheMainWindow)
{
    CGameWindows windows;
    CAboutDlg about;
    CString caption;
    CRect rect, mainRect;
    QTimer::singleShot(0, [&] {
        TestView::GetWindowText(about, caption);
        about.GetWindowRect(&rect);
        about.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(about.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "About Vexmo");
    windows.main.GetWindowRect(&mainRect);
    // Only the horizontal centres are compared; dividing by 2.0 keeps the half pixel of an odd
    // width, and one pixel of rounding is allowed.
    EXPECT_NEAR(rect.left + rect.Width() / 2.0, mainRect.left + mainRect.Width() / 2.0, 1.0);
}

} // namespace
