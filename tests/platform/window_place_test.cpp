#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/test_view.h"

// Where a window stands: read by GetWindowRect and the client mappings,
// written by MoveWindow.

namespace {

const CDialogTemplate kFramed = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 20, 20, 40, 24, "", "MS Sans Serif", 8, nullptr, 0,
};

} // namespace

TEST(WindowPlaceTest, GetWindowRectAndClientMappingsFollowMoveWindow)
{
    CDialog dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kFramed));
    PumpWaitingMessages();
    dlg.MoveWindow(100, 80, 60, 40, TRUE);
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(100, 80, 160, 120));
    // The 1-pixel border puts the client area one pixel in.
    CPoint p(0, 0);
    dlg.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(101, 81));
    TestView::ScreenToClient(dlg, &p);
    EXPECT_EQ(p, CPoint(0, 0));
    dlg.MoveWindow(-30, 500, 60, 40, TRUE);
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(-30, 500));
    p = CPoint(5, 7);
    dlg.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(-24, 508));
    dlg.DestroyWindow();
}
