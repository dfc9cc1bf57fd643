#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "app/main_dlg.h"
#include "support/main_window.h"
#include "ui/window_group.h"

namespace {

std::vector<CWnd*> GroupWindows()
{
    std::vector<CWnd*> windows;
    for (CWindowGroup* p = &g_windowGroup; p && p->m_pWnd; p = p->m_pNext)
        windows.push_back(p->m_pWnd);
    return windows;
}

std::vector<CWnd*> EightWindowsOf(CMainDlg& dlg)
{
    std::vector<CWnd*> windows{&dlg, &dlg.m_panel};
    for (int i = 0; i < CMainDlg::STRIP_COUNT; ++i)
        windows.push_back(&dlg.m_pStrips[i]);
    return windows;
}

std::set<QWidget*> TopLevelWidgets()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    return std::set<QWidget*>(all.begin(), all.end());
}

// Each main window in turn fills the group with its own eight windows and
// leaves it empty when it goes; the group never names a window of the one
// before.
TEST(MainWindowLifetimeTest, EachMainWindowGroupsItsOwnWindowsAndEmptiesTheGroup)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto pDlg = OpenMainWindow([](DWORD) {});
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(GroupWindows(), EightWindowsOf(*pDlg));
        CloseMainWindow(pDlg);
        EXPECT_EQ(g_windowGroup.m_pWnd, nullptr);
        EXPECT_EQ(g_windowGroup.m_pNext, nullptr);
    }
}

// The eight frames are deleted with their windows, with no event loop
// running afterwards.
TEST(MainWindowLifetimeTest, ClosingTheMainWindowDeletesItsEightFrames)
{
    const std::set<QWidget*> before = TopLevelWidgets();
    auto pDlg = OpenMainWindow([](DWORD) {});
    ASSERT_NE(pDlg, nullptr);
    int constructed = 0;
    int destroyed = 0;
    for (QWidget* w : TopLevelWidgets()) {
        if (before.count(w))
            continue;
        ++constructed;
        QObject::connect(w, &QObject::destroyed, [&destroyed] { ++destroyed; });
    }
    EXPECT_EQ(constructed, 8);

    CloseMainWindow(pDlg);

    EXPECT_EQ(destroyed, constructed);
}

} // namespace
