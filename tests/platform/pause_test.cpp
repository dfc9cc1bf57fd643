#include <vector>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/pause.h"
#include "platform/test_view.h"
#include "test_windows.h"

TEST(PauseTest, SleepGoesToTheHookWhileOneIsSet)
{
    std::vector<DWORD> asked;
    SetSleepHook([&](DWORD ms) { asked.push_back(ms); });
    Sleep(2000);
    Sleep(0);
    SetSleepHook(nullptr);
    Sleep(1); // the pause itself again, and no longer recorded
    EXPECT_EQ(asked, (std::vector<DWORD>{2000, 0}));
}

TEST(PauseTest, ThePauseKeepsPaintingAndHoldsEveryOtherMessageForItsEnd)
{
    CRecordingDlg dlg;
    ASSERT_TRUE(TestView::CreateIndirect(dlg, &kTestDialog));
    PumpWaitingMessages();
    dlg.m_log.clear();
    dlg.SetTimer(7, 10, nullptr);
    dlg.PostMessage(WM_USER + 5, 1, 2);
    // As a window manager's late resize or an uncovered window would ask.
    dlg.InvalidateRect(nullptr);
    const long paintsBefore = GetPaintCount();

    // The timer's period runs out six times over during the pause.
    Sleep(60);

    EXPECT_EQ(GetPaintCount() - paintsBefore, 1);
    EXPECT_TRUE(dlg.Saw(WM_PAINT));
    EXPECT_FALSE(dlg.Saw(WM_USER + 5));
    EXPECT_FALSE(dlg.Saw(WM_TIMER));
    PumpWaitingMessages();
    EXPECT_EQ(dlg.Count(WM_USER + 5), 1);
    dlg.DestroyWindow();
}
