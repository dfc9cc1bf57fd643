#include <gtest/gtest.h>

#include "game_windows.h"
#include "ui/layout.h"

namespace {

LPARAM At(int x, int y)
{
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

// A window manager may clamp or refuse any move; here it holds a window at
// another place, as openbox keeps a bar on screen or mutter keeps windows
// below the top edge.  The cluster keeps the layout's shape all the same.
struct CHeldBack
{
    const char* name;
    int nWindow;   // 0 main window, 1 panel, 2.. strips
    bool bAtRelease; // held back after the last move rather than mid-drag
};

class StripHeldBackTest : public ::testing::TestWithParam<CHeldBack>
{
};

TEST_P(StripHeldBackTest, TheNextPlacementPutsEveryWindowBackInItsPlace)
{
    const CHeldBack& c = GetParam();
    CGameWindows windows;
    windows.main.MoveWindow(300, 200, 300, 200, TRUE);
    LayoutWindows(windows.main, windows.panel, windows.strips, 200, 160);
    const std::vector<CRect> start = windows.Rects();
    CStripDlg& strip = windows.strips[4];
    auto holdBack = [&] {
        CRect r;
        windows.Window(c.nWindow)->GetWindowRect(&r);
        windows.Window(c.nWindow)->MoveWindow(r.left + 3, 0, r.Width(), r.Height(), TRUE);
    };

    // The mouse as the window system reports it: in the strip's client
    // coordinates where the strip stands at that moment.
    auto send = [&](UINT message, CPoint cursor) {
        strip.ScreenToClient(&cursor);
        const WPARAM buttons = message == WM_LBUTTONUP ? 0u : UINT(MK_LBUTTON);
        strip.SendMessage(message, buttons, At(cursor.x, cursor.y));
    };
    CPoint press(5, 3);
    strip.ClientToScreen(&press);

    send(WM_LBUTTONDOWN, press);
    send(WM_MOUSEMOVE, press + CPoint(20, -30));
    if (!c.bAtRelease)
        holdBack();
    send(WM_MOUSEMOVE, press + CPoint(10, -50));
    if (c.bAtRelease)
        holdBack();
    send(WM_LBUTTONUP, press + CPoint(10, -50));

    // After the release the cluster stands whole around the board as it
    // stands; a board that was held back takes the others with it.
    CRect board;
    windows.main.GetWindowRect(&board);
    const CPoint boardWay = board.TopLeft() - start[0].TopLeft();
    if (!(c.bAtRelease && c.nWindow == 0)) {
        EXPECT_EQ(boardWay, CPoint(10, -50));
    }
    EXPECT_EQ(windows.Rects(), Offset(start, boardWay.x, boardWay.y));

    // The next drag starts from where the board stands and brings the whole
    // game back.
    CPoint again(5, 3);
    strip.ClientToScreen(&again);
    send(WM_LBUTTONDOWN, again);
    send(WM_MOUSEMOVE, again - boardWay);
    send(WM_LBUTTONUP, again - boardWay);
    EXPECT_EQ(windows.Rects(), start);
}

const CHeldBack kHeldBack[] = {
    {"top_bar_mid_drag", 2, false},
    {"top_bar_at_release", 2, true},
    {"dragged_strip_mid_drag", 6, false},
    {"panel_at_release", 1, true},
    {"board_mid_drag", 0, false},
    {"board_at_release", 0, true},
};

INSTANTIATE_TEST_SUITE_P(WindowManagers, StripHeldBackTest, ::testing::ValuesIn(kHeldBack),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StripTest, LayoutPlacesAreKeptThroughADragWhereverWindowsStood)
{
    CGameWindows windows;
    windows.main.MoveWindow(300, 200, 300, 200, TRUE);
    LayoutWindows(windows.main, windows.panel, windows.strips, 200, 160);
    const std::vector<CRect> laidOut = windows.Rects();
    // Something else moved the panel since the layout (a window manager's
    // own placement, say): the first drag brings it back under the board.
    windows.panel.MoveWindow(5, 5, laidOut[1].Width(), laidOut[1].Height(), TRUE);
    windows.strips[1].SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
    windows.strips[1].SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(6, 3));
    EXPECT_EQ(windows.Rects(), Offset(laidOut, 1, 0));
}

TEST(StripTest, MovesWithoutAPressMoveNothing)
{
    CGameWindows windows;
    const std::vector<CRect> start = windows.Rects();
    windows.strips[2].SendMessage(WM_MOUSEMOVE, 0, At(40, 40));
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
    ASSERT_EQ(CWnd::GetFocus(), &strip);
    windows.panel.SetFocus(); // as when another window is activated
    EXPECT_EQ(strip.m_bDragging, 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST(StripTest, ReleaseGivesTheFocusToTheMainWindow)
{
    CGameWindows windows;
    CStripDlg& strip = windows.strips[4];
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 3));
    EXPECT_EQ(CWnd::GetFocus(), &strip);
    strip.SendMessage(WM_LBUTTONUP, 0, At(5, 3));
    EXPECT_EQ(CWnd::GetFocus(), &windows.main);
}

TEST(StripTest, EnterAndEscapeDoNothing)
{
    CGameWindows windows;
    for (int command : {IDOK, IDCANCEL}) {
        for (CStripDlg& strip : windows.strips)
            strip.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED), 0);
        windows.panel.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED), 0);
    }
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
        EXPECT_TRUE(sender->IsWindowVisible());
    }
}

} // namespace
