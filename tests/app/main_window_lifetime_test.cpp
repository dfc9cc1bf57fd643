#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <QApplication>
#include <QPointer>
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
// running afterwards; the one window that held them goes on the loop's next
// turn.
TEST(MainWindowLifetimeTest, ClosingTheMainWindowDeletesItsEightFramesAndTheirWindow)
{
    const std::set<QWidget*> before = TopLevelWidgets();
    auto pDlg = OpenMainWindow([](DWORD) {});
    ASSERT_NE(pDlg, nullptr);
    std::set<QWidget*> added = TopLevelWidgets();
    for (QWidget* w : before)
        added.erase(w);
    ASSERT_EQ(added.size(), 1u);
    const QPointer<QWidget> host = *added.begin();
    int frames = 0;
    int destroyed = 0;
    for (QObject* child : host->children()) {
        if (!child->isWidgetType())
            continue;
        ++frames;
        QObject::connect(child, &QObject::destroyed, [&destroyed] { ++destroyed; });
    }
    EXPECT_EQ(frames, 8);

    CloseMainWindow(pDlg);
    EXPECT_EQ(destroyed, 8);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.isNull());
}

} // namespace
