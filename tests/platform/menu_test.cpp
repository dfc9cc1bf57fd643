/*
 * Follows a menu from loaded resource to delivered command: the items IDR_MENU yields, the edits
 * made on them, and the way a tracked choice reaches its owner. The first two tests work on the
 * menu object alone. The other two track the popup for a recording dialog, once with a hook
 * answering at once and once with keys sent to a real QMenu, and read the command from the
 * dialog's log after pumping messages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "res/resource.h"
#include "test_windows.h"
#include "platform/test_view.h"

namespace {

// The expected text and id of one item. A separator reads back as empty text with id 0, an item
// that opens a submenu as UINT(-1).
struct ItemCase
{
    const char* text;
    UINT id;
};

TEST(MenuTest, ResourceMenuHasOnePopupWithTheGameItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU));
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    CString title;
    TestView::GetMenuString(menu, 0, title, MF_BYPOSITION);
    EXPECT_EQ(title, "_POPUP_");
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    const ItemCase items[] = {{"About...", 16}, {"", 0}, {"Mix", 1002}, {"Game", UINT(-1)}, {"", 0}, {"Exit", 1}};
    ASSERT_EQ(popup->GetMenuItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        CString text;
        TestView::GetMenuString(*popup, UINT(i), text, MF_BYPOSITION);
        EXPECT_EQ(text, items[i].text);
        EXPECT_EQ(popup->GetMenuItemID(i), items[i].id);
    }
    CMenu* game = popup->GetSubMenu(3);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->GetMenuItemCount(), 1);
    EXPECT_EQ(game->GetMenuItemID(0), 100u);
    // Index 2 is the plain item "Mix", so it has no submenu to hand out.
    EXPECT_EQ(popup->GetSubMenu(2), nullptr);
    EXPECT_FALSE(CMenu().LoadMenu(999));
}

TEST(MenuTest, ModifyAndAppendChangeTheItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU));
    CMenu* game = menu.GetSubMenu(0)->GetSubMenu(3);
    // Replaces the only entry in place, so its id goes from 100 to 444 and the count reaches 2
    // through the append alone.
    EXPECT_TRUE(game->ModifyMenu(0, MF_BYPOSITION | MF_STRING, 444, "Classic 15"));
    EXPECT_TRUE(game->AppendMenu(MF_STRING, 445, "Classic 24"));
    // Positions 0 and 1 exist by now; position 5 is refused and changes nothing.
    EXPECT_FALSE(game->ModifyMenu(5, MF_BYPOSITION | MF_STRING, 1, "x"));
    ASSERT_EQ(game->GetMenuItemCount(), 2);
    CString text;
    TestView::GetMenuString(*game, 445, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Classic 24");
    EXPECT_EQ(game->GetMenuItemID(0), 444u);
}

TEST(MenuTest, TrackedChoiceIsPostedToTheOwnerAsACommand)
{
    CRecordingDlg owner;
    ASSERT_TRUE(TestView::CreateIndirect(owner, &kTestDialog));
    PumpWaitingMessages();
    CPoint shownAt;
    // The hook's return value is taken as the chosen id, so no popup has to be operated.
    SetMenuTrackHook([&](const CMenu& menu, int x, int y) {
        shownAt = CPoint(x, y);
        EXPECT_EQ(menu.GetMenuItemCount(), 6);
        return UINT(1002);
    });
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU));
    ASSERT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 400, 300, &owner));
    EXPECT_EQ(shownAt, CPoint(400, 300));
    EXPECT_TRUE(owner.m_commands.empty()); // posted, not sent
    PumpWaitingMessages();
    EXPECT_EQ(owner.m_commands, std::vector<UINT>{1002u});
}

TEST(MenuTest, RealPopupOpensAtThePointAndPostsTheChoice)
{
    CRecordingDlg owner;
    ASSERT_TRUE(TestView::CreateIndirect(owner, &kTestDialog));
    PumpWaitingMessages();
    QPoint shownAt;
    QStringList texts;
    // Has to be queued before TrackPopupMenu, which returns only when the popup is done; the timer
    // fires while the popup is open and active.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        shownAt = popup->pos();
        for (QAction* action : popup->actions())
            texts << action->text();
        // Down to "About...", past the separator to "Mix", and choose it.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU));
    ASSERT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 80, &owner));
    EXPECT_EQ(shownAt, QPoint(100, 80));
    EXPECT_EQ(texts, (QStringList{"About...", "", "Mix", "Game", "", "Exit"}));
    PumpWaitingMessages();
    EXPECT_EQ(owner.m_commands, std::vector<UINT>{1002u});
}

} // namespace
