/*
 * Moves and closes the window cluster through messages sent to its strips. A left press records
 * the point, takes focus and capture and sets m_bDragging; a move then shifts all eight windows by
 * the cursor's distance from that point. Release or loss of focus ends the drag. Message
 * coordinates are relative to the strip, which moves along, so the press point stays the same
 * throughout a drag.
 */
#include <gtest/gtest.h>

#include "game_windows.h"
#include "ui/layout.h"
#include "platform/test_view.h"

namespace {

LPARAM At(int x, int y)
{
    // The casts keep the low 16 bits, so a negative coordinate survives: -10 is packed as 65526
    // and is -10 again when read as a signed 16-bit value.
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

std::vector<CRect> Offset(std::vector<CRect> rects, int dx, int dy)
{
    for (CRect& r : rects)
        r.OffsetRect(dx, dy);
    return rects;
}

TEST(StripTest, DraggingAnyStripMovesAllEightWindowsAndBack)
{
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        CGameWindows windows;
        CStripDlg& strip = windows.strips[i];
        const std::vector<CRect> start = windows.Rects();

        strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
        EXPECT_EQ(strip.m_bDragging, 1);
        EXPECT_EQ(CWnd::GetCapture(), &strip);
        // The cursor is now at (20, -4), 15 right of and 7 above the press point, so the windows
        // shift by (15, -7).
        strip.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(5 + 15, 3 - 7));
        EXPECT_EQ(windows.Rects(), Offset(start, 15, -7));
        // The strip moved with the cursor, so the way back is measured from
        // the same press point: the cursor's old place is now at (-10, 10).
        strip.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(5 - 15, 3 + 7));
        EXPECT_EQ(windows.Rects(), start);
        EXPECT_EQ(strip.m_nClickX, 5);
        EXPECT_EQ(strip.m_nClickY, 3);
        strip.SendMessage(WM_LBUTTONUP, 0, At(5, 3));
        EXPECT_EQ(strip.m_bDragging, 0);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

TEST(StripTest, MovesWithoutAPressMoveNothing)
{
    CGameWindows windows;
    const std::vector<CRect> start = windows.Rects();
    windows.strips[2].SendMessage(WM_MOUSEMOVE, 0, At(40, 40));
    // The button flag alone starts no drag; that takes a press on the strip.
    windows.strips[2].SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(-40, 9));
    EXPECT_EQ(windows.Rects(), start);
}

TEST(StripTest, LosingTheFocusEndsTheDrag)
{
    CGameWindows windows;
    CStripDlg& strip = windows.strips[0];
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
    strip.SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(strip.m_bDragging, 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    const std::vector<CRect> start = windows.Rects();
    strip.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(30, 30));
    EXPECT_EQ(windows.Rects(), start);
}

TEST(StripTest, FocusTakenByAnotherWindowEndsTheDrag)
{
    CGameWindows windows;
    CStripDlg& strip = windows.strips[3];
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
    ASSERT_EQ(TestView::GetFocus(), &strip);
    // Here the focus really moves, where the test before only sends the message.
    windows.panel.SetFocus(); // as when another window is activated
    EXPECT_EQ(strip.m_bDragging, 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST(StripTest, ReleaseGivesTheFocusToTheMainWindow)
{
    CGameWindows windows;
    CStripDlg& strip = windows.strips[4];
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
    EXPECT_EQ(TestView::GetFocus(), &strip);
    strip.SendMessage(WM_LBUTTONUP, 0, At(5, 3));
    EXPECT_EQ(TestView::GetFocus(), &windows.main);
}

TEST(StripTest, EnterAndEscapeDoNothing)
{
    CGameWindows windows;
    for (int command : {IDOK, IDCANCEL}) {
        // Enter and Escape reach a dialog as these commands, and CDialog's own handlers would end
        // the dialog, so the strips and the panel have to swallow them.
        for (CStripDlg& strip : windows.strips)
            strip.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED), 0);
        windows.panel.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED), 0);
    }
    // Lets a posted WM_CLOSE arrive before it is counted.
    PumpWaitingMessages();
    for (CStripDlg& strip : windows.strips)
        EXPECT_TRUE(strip.IsWindowVisible());
    EXPECT_TRUE(windows.panel.IsWindowVisible());
    EXPECT_EQ(windows.main.Count(WM_CLOSE), 0);
}

TEST(StripTest, CloseOnAStripOrThePanelReachesTheMainWindow)
{
    CGameWindows windows;
    CWnd* senders[] = {&windows.strips[0], &windows.strips[5], &windows.panel};
    for (CWnd* sender : senders) {
        windows.main.m_messages.clear();
        sender->SendMessage(WM_CLOSE);
        EXPECT_EQ(windows.main.Count(WM_CLOSE), 0); // posted, not sent
        PumpWaitingMessages();
        EXPECT_EQ(windows.main.Count(WM_CLOSE), 1);
        // The sender does not close itself; the decision is left to the main window.
        EXPECT_TRUE(sender->IsWindowVisible());
    }
}

} // namespace
