/*
 * Checks the linked list that holds the game's windows: how adding fills it, what clearing
 * deletes, and in which order the real windows join. The tests follow the links by hand and also
 * stop at a null window, because an empty group is still one node.
 */
#include <gtest/gtest.h>

#include "game_windows.h"
#include "ui/window_group.h"

namespace {

TEST(WindowGroupTest, AddKeepsTheOrderAndFillsTheHeadFirst)
{
    CWindowGroup group;
    CWnd a, b, c;
    // A null window is refused and leaves the head empty, so the next real window lands in the
    // head and not in a second node.
    EXPECT_EQ(group.Add(nullptr, false), nullptr);
    EXPECT_EQ(group.m_pWnd, nullptr);
    EXPECT_EQ(group.Add(&a, false), &a);
    EXPECT_EQ(group.m_pWnd, &a);
    EXPECT_EQ(group.m_pNext, nullptr); // the head holds the first window itself
    group.Add(&b, false);
    group.Add(&c, false);
    EXPECT_EQ(group.Add(nullptr, true), nullptr);
    std::vector<CWnd*> order;
    for (CWindowGroup* p = &group; p && p->m_pWnd; p = p->m_pNext)
        order.push_back(p->m_pWnd);
    EXPECT_EQ(order, (std::vector<CWnd*>{&a, &b, &c}));
}

TEST(WindowGroupTest, ClearDeletesOnlyOwnedWindows)
{
    struct CCounted : CWnd
    {
        int* m_pDeaths;
        explicit CCounted(int* deaths) : m_pDeaths(deaths) {}
        ~CCounted() override { ++*m_pDeaths; }
    };
    int deaths = 0;
    // Declared after the counter and before the group, so the group goes first and the counter
    // outlives every destructor that writes to it.
    CCounted kept(&deaths);
    CWindowGroup group;
    group.Add(new CCounted(&deaths), true);
    group.Add(&kept, false);
    group.Add(new CCounted(&deaths), true);
    group.Clear();
    // The two heap windows are gone; kept dies only at the end of the test, so a count of 3 here
    // would mean the group deleted it.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(group.m_pWnd, nullptr);
    EXPECT_EQ(group.m_pNext, nullptr);
    EXPECT_FALSE(group.m_bOwned);
}

// The board's window heads the group, so every placement starts from it;
// each window is created before it joins.
TEST(WindowGroupTest, GameWindowsJoinBoardFirstThenPanelThenStrips)
{
    CGameWindows windows;
    const std::vector<CWnd*> expected{&windows.main,      &windows.panel,     &windows.strips[0],
                                      &windows.strips[1], &windows.strips[2], &windows.strips[3],
                                      &windows.strips[4], &windows.strips[5]};
    std::vector<CWnd*> order;
    for (CWindowGroup* p = &g_windowGroup; p && p->m_pWnd; p = p->m_pNext) {
        order.push_back(p->m_pWnd);
        EXPECT_NE(p->m_pWnd->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(p->m_bOwned);
    }
    EXPECT_EQ(order, expected);
}

} // namespace
